// SPDX-License-Identifier: GPL-3.0-or-later
// A window's menu bar in memory: the items of the menu template with their
// captions, grey and radio marks, changed the way the platform's menu
// functions change them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/dialog_template.h"

namespace ombrel::testing {

struct MenuItemState {
  std::string caption;
  bool grayed = false;
  bool radioChecked = false;
};

class MemoryMenu {
 public:
  explicit MemoryMenu(const ui::MenuTemplate& source);

  // All by command, searching the pop-ups too; a command the menu does not
  // hold changes nothing.
  // Marks `checked` and clears every other item of its pop-up whose command
  // lies in first..last.
  void CheckRadioItem(int first, int last, int checked);
  // A new caption replaces the item's state too: it ends enabled, unmarked.
  void Modify(int command, std::string_view caption);
  void Enable(int command, bool enabled);
  void Delete(int command);
  void Redraw() { ++redraws_; }

  std::optional<MenuItemState> Item(int command) const;
  // The captions of the bar, left to right.
  std::vector<std::string> BarCaptions() const;
  int redraws() const { return redraws_; }

 private:
  struct Entry {
    int command = 0;  // 0: pop-up or separator
    MenuItemState state;
    std::vector<Entry> popup;
  };
  static Entry FromTemplate(const ui::MenuItemTemplate& source);

  std::vector<Entry> bar_;
  int redraws_ = 0;
};

}  // namespace ombrel::testing
