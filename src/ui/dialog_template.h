// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog, menu and string resources, read from the JSON templates under
// resources/ that the build embeds. Both window implementations build their
// controls from these, so IDs, kinds, styles, texts and places are defined
// once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/window.h"

namespace ombrel::ui {

enum class ControlKind {
  GroupBox,
  Static,       // text label; style "right" aligns right
  Frame,        // black frame picture static (turned into a bitmap frame)
  Icon,         // icon static; `text` holds the icon resource ID
  PushButton,   // style "default" for the default button
  CheckBox,     // styles: "pushlike"; "manual" = does not toggle itself
  RadioButton,  // styles: "manual" = does not toggle itself; "group" starts a group
  Edit,         // styles: "number", "multiline", "center", "right", "autohscroll"
  Spin,         // attached to the edit before it; styles: "wrap", "arrowkeys",
                // "nothousands", "alignleft" / "alignright"
  ComboBox,     // drop-down list; `items` are the resource's items
  ListBox,
  Trackbar,     // styles: "vertical", "noticks"
};

struct ControlTemplate {
  ControlId id = IDC_STATIC;
  ControlKind kind = ControlKind::Static;
  std::string text;
  std::vector<std::string> items;
  std::vector<std::string> styles;
  int x = 0, y = 0, width = 0, height = 0;  // dialog units
  bool disabled = false;
  bool hidden = false;

  bool HasStyle(std::string_view style) const;
};

struct DialogTemplate {
  int id = 0;
  std::string caption;
  int width = 0, height = 0;  // dialog units
  std::string fontName;
  int fontPointSize = 8;
  int menuId = 0;  // 0: no menu
  std::vector<std::string> styles;  // "sysmenu", "minimizebox", "appwindow"
  std::vector<ControlTemplate> controls;

  bool HasStyle(std::string_view style) const;
  const ControlTemplate* Find(ControlId id) const;
};

struct MenuItemTemplate {
  int command = 0;  // 0 for a pop-up or separator
  std::string text;
  bool grayed = false;
  bool separator = false;
  std::vector<MenuItemTemplate> popup;  // items of a pop-up
};

struct MenuTemplate {
  int id = 0;
  std::vector<MenuItemTemplate> items;  // the menu bar, left to right
};

// The embedded resources; nullopt / empty when the ID does not exist.
std::optional<DialogTemplate> LoadDialogTemplate(int id);
std::optional<MenuTemplate> LoadMenuTemplate(int id);
std::string LoadResourceString(int id);

// Parsing, exposed for tests of malformed input: nullopt on any error.
std::optional<DialogTemplate> ParseDialogTemplate(std::string_view json);
std::optional<MenuTemplate> ParseMenuTemplate(std::string_view json);

// Resource IDs of this application.
inline constexpr int kMainDialogId = 102;
inline constexpr int kAboutDialogId = 100;
inline constexpr int kTestDialogId = 101;
inline constexpr int kParametersDialogId = 136;
inline constexpr int kPatientDialogId = 138;
inline constexpr int kMainMenuId = 132;
inline constexpr int kIconId = 128;
inline constexpr int kAboutStringId = 101;
inline constexpr int kConnectFirstStringId = 102;
// The patient dialog's archive texts; {reason} and {count} are filled in.
inline constexpr int kArchiveUnavailableStringId = 103;
inline constexpr int kNoArchiveStringId = 104;
inline constexpr int kUnsavedRecordsStringId = 105;
inline constexpr int kRecordsNotKeptStringId = 106;

}  // namespace ombrel::ui
