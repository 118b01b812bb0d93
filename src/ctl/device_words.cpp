// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/device_words.h"

#include <algorithm>

#include "localisation/language_tables.h"
#include "ui/dialog_template.h"
#include "ui/resource_ids.h"

namespace ombrel::ctl {
namespace {

// Words printed beside numbers are English, as the rest of the command line.
constexpr int kEnglish = 2;

const ui::MenuItemTemplate* FindCommand(const std::vector<ui::MenuItemTemplate>& items,
                                        int command) {
  for (const ui::MenuItemTemplate& item : items) {
    if (item.command == command) return &item;
    if (const ui::MenuItemTemplate* inner = FindCommand(item.popup, command)) return inner;
  }
  return nullptr;
}

}  // namespace

std::string LanguageName(int language) {
  const int command = localisation::CommandForLanguage(language);
  if (command == 0) return "";
  static const std::optional<ui::MenuTemplate> menu = ui::LoadMenuTemplate(ui::kMainMenuId);
  if (!menu) return "";
  const ui::MenuItemTemplate* item = FindCommand(menu->items, command);
  if (item == nullptr) return "";
  std::string name = item->text;
  // The menu's mnemonic mark is not part of the name.
  std::erase(name, '&');
  return name;
}

std::string MelodyName(int melody) {
  const auto names = localisation::MelodyNames(kEnglish);
  if (melody < 0 || static_cast<std::size_t>(melody) >= names.size()) return "";
  return std::string(names[static_cast<std::size_t>(melody)]);
}

std::string WeekdayName(int weekday) {
  const auto names = localisation::WeekdayNames(kEnglish);
  if (weekday < 0 || static_cast<std::size_t>(weekday) >= names.size()) return "";
  return std::string(names[static_cast<std::size_t>(weekday)]);
}

}  // namespace ombrel::ctl
