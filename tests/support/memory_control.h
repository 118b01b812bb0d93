// SPDX-License-Identifier: GPL-3.0-or-later
// The state of one control of an in-memory window, as its template creates
// it and as the program and the user change it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/dialog_template.h"
#include "ui/window.h"

namespace ombrel::testing {

// The platform's range of a spin or trackbar that nobody has set.
inline constexpr ui::Range kDefaultRange{0, 100};

struct MemoryControl {
  explicit MemoryControl(const ui::ControlTemplate& source)
      : id(source.id),
        kind(source.kind),
        styles(source.styles),
        placeInDialogUnits{source.x, source.y, source.x + source.width, source.y + source.height},
        text(source.text),
        items(source.items),
        enabled(!source.disabled),
        visible(!source.hidden) {}

  bool Is(ui::ControlKind k) const { return kind == k; }
  bool HasStyle(std::string_view style) const {
    return std::find(styles.begin(), styles.end(), style) != styles.end();
  }
  bool IsButton() const {
    return kind == ui::ControlKind::PushButton || kind == ui::ControlKind::CheckBox ||
           kind == ui::ControlKind::RadioButton;
  }
  bool IsList() const {
    return kind == ui::ControlKind::ComboBox || kind == ui::ControlKind::ListBox;
  }
  bool HasItem(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < items.size();
  }
  bool HasRange() const {
    return kind == ui::ControlKind::Spin || kind == ui::ControlKind::Trackbar;
  }

  ui::ControlId id;
  ui::ControlKind kind;
  std::vector<std::string> styles;
  ui::Rect placeInDialogUnits;

  std::string text;
  std::vector<std::string> items;
  std::map<int, std::string> itemTips;  // by item index; cleared with the items
  int selection = -1;                   // list item, -1 none
  bool droppedDown = false;
  bool enabled;
  bool visible;
  int check = 0;
  ui::Range range = kDefaultRange;
  int position = 0;
  std::vector<ui::SpinAccel> accel;
  ui::Range editSelection;  // character positions, start to end
  bool bitmapFrame = false;
  ui::ImageHandle image;
};

}  // namespace ombrel::testing
