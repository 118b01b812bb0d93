// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_template.h"

#include <algorithm>
#include <stdexcept>
#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "ui/embedded_resources.h"

namespace ombrel::ui {
namespace {

using nlohmann::json;

// Names must match exactly, case included. KindFromName scans this table in order.
constexpr std::array<std::pair<std::string_view, ControlKind>, 12> kKindNames{{
    {"groupbox", ControlKind::GroupBox},
    {"static", ControlKind::Static},
    {"frame", ControlKind::Frame},
    {"icon", ControlKind::Icon},
    {"pushbutton", ControlKind::PushButton},
    {"checkbox", ControlKind::CheckBox},
    {"radiobutton", ControlKind::RadioButton},
    {"edit", ControlKind::Edit},
    {"spin", ControlKind::Spin},
    {"combobox", ControlKind::ComboBox},
    {"listbox", ControlKind::ListBox},
    {"trackbar", ControlKind::Trackbar},
}};

// The library casts any number to int unchecked (undefined for a float out of
// range), so only integers that fit are taken; anything else refuses the template.
int Integer(const json& node) {
  // Unsigned numbers are checked against INT_MAX before the cast, so 3000000000 throws instead of
  // wrapping.
  if (node.is_number_unsigned() && node.get<std::uint64_t>() <= std::numeric_limits<int>::max()) {
    return static_cast<int>(node.get<std::uint64_t>());
  }
  // Unsigned numbers were handled above, so this branch is for signed integers such as -5. A float
  // such as 1.5 fails both branches and throws.
  if (node.is_number_integer() && !node.is_number_unsigned()) {
    const auto value = node.get<std::int64_t>();
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
      return static_cast<int>(value);
    }
  }
  throw std::invalid_argument("expected an integer within int");
}

int IntegerOr(const json& node, const char* key, int fallback) {
  // A missing key gives the fallback, but a key that is present and not an int throws.
  return node.contains(key) ? Integer(node.at(key)) : fallback;
}

std::optional<ControlKind> KindFromName(std::string_view name) {
  for (const auto& [kindName, kind] : kKindNames) {
    if (kindName == name) return kind;
  }
  return std::nullopt;
}

std::vector<std::string> StringList(const json& node, const char* key) {
  std::vector<std::string> list;
  if (node.contains(key)) {
    // Each item must be a string; any other item throws from get. A missing key gives an empty
    // list.
    for (const auto& item : node.at(key)) list.push_back(item.get<std::string>());
  }
  return list;
}

ControlTemplate ParseControl(const json& node) {
  ControlTemplate control;
  // Only "kind" and "rect" are required (at throws when they are absent). A control without an id
  // gets IDC_STATIC.
  control.id = IntegerOr(node, "id", IDC_STATIC);
  const auto kind = KindFromName(node.at("kind").get<std::string>());
  if (!kind) throw std::invalid_argument("unknown control kind");
  control.kind = *kind;
  control.text = node.value("text", std::string{});
  control.items = StringList(node, "items");
  control.styles = StringList(node, "styles");
  const auto& rect = node.at("rect");
  // The rect must have exactly four entries, in the order x, y, width, height.
  if (rect.size() != 4) throw std::invalid_argument("rect needs x, y, width, height");
  control.x = Integer(rect[0]);
  control.y = Integer(rect[1]);
  control.width = Integer(rect[2]);
  control.height = Integer(rect[3]);
  control.disabled = node.value("disabled", false);
  control.hidden = node.value("hidden", false);
  return control;
}

MenuItemTemplate ParseMenuItem(const json& node) {
  MenuItemTemplate item;
  item.separator = node.value("separator", false);
  // Separators go through the same parsing, so their command defaults to 0 and their text to
  // empty.
  item.command = IntegerOr(node, "command", 0);
  item.text = node.value("text", std::string{});
  item.grayed = node.value("grayed", false);
  if (node.contains("popup")) {
    // Recurses into each popup's children, so submenus can nest to any depth.
    for (const auto& child : node.at("popup")) item.popup.push_back(ParseMenuItem(child));
  }
  return item;
}

bool Contains(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool ControlTemplate::HasStyle(std::string_view style) const { return Contains(styles, style); }

bool DialogTemplate::HasStyle(std::string_view style) const { return Contains(styles, style); }

const ControlTemplate* DialogTemplate::Find(ControlId controlId) const {
  for (const auto& control : controls) {
    // IDC_STATIC is never matched, because many labels share it. Among duplicate ids, the first
    // control wins.
    if (control.id == controlId && controlId != IDC_STATIC) return &control;
  }
  return nullptr;
}

std::optional<DialogTemplate> ParseDialogTemplate(std::string_view text) {
  try {
    const json node = json::parse(text);
    DialogTemplate dialog;
    dialog.id = Integer(node.at("id"));
    dialog.caption = node.value("caption", std::string{});
    const auto& size = node.at("size");
    // size.at needs at least two entries: width, then height. Any extra entries are ignored.
    dialog.width = Integer(size.at(0));
    dialog.height = Integer(size.at(1));
    if (node.contains("font")) {
      // "font" is an array of [name, point size].
      dialog.fontName = node.at("font").at(0).get<std::string>();
      dialog.fontPointSize = Integer(node.at("font").at(1));
    }
    dialog.menuId = IntegerOr(node, "menu", 0);
    dialog.styles = StringList(node, "styles");
    // One bad control makes the whole template fail, through the catch below.
    for (const auto& control : node.at("controls")) dialog.controls.push_back(ParseControl(control));
    return dialog;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<MenuTemplate> ParseMenuTemplate(std::string_view text) {
  try {
    const json node = json::parse(text);
    MenuTemplate menu;
    menu.id = Integer(node.at("id"));
    for (const auto& item : node.at("items")) menu.items.push_back(ParseMenuItem(item));
    return menu;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<DialogTemplate> LoadDialogTemplate(int id) {
  // The path is built from the id; id 102 reads "dialogs/dialog_102.json". Empty text counts as no
  // resource.
  const auto text = embedded::Find("dialogs/dialog_" + std::to_string(id) + ".json");
  if (text.empty()) return std::nullopt;
  return ParseDialogTemplate(text);
}

std::optional<MenuTemplate> LoadMenuTemplate(int id) {
  const auto text = embedded::Find("menus/menu_" + std::to_string(id) + ".json");
  if (text.empty()) return std::nullopt;
  return ParseMenuTemplate(text);
}

std::string LoadResourceString(int id) {
  try {
    // The string table is parsed again on every call.
    const auto text = embedded::Find("strings/strings.json");
    if (text.empty()) return {};
    const json table = json::parse(text);
    const auto key = std::to_string(id);
    // An absent id, an absent table and invalid JSON all give an empty string, so the result
    // cannot tell these cases apart.
    return table.contains(key) ? table.at(key).get<std::string>() : std::string{};
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace ombrel::ui
