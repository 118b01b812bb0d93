// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/device_words.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "localisation/language_tables.h"
#include "core/field_rules.h"
#include "ui/dialog_template.h"
#include "ui/resource_ids.h"

namespace ombrel::ctl {
namespace {

// The codes by language index. Their order must match the localisation tables' indices, since
// LanguageCode, LanguageForCode and kEnglish rely on it.
constexpr std::array<std::string_view, localisation::kLanguageCount> kLanguageCodes{
    "fr", "de", "en", "it", "sr", "hu"};
// Words printed beside numbers are English, as the rest of the command line.
constexpr int kEnglish = 2;

// Case-insensitive and requiring equal length: "FR" matches "fr", "f" does not.
bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// Searches depth-first through popups and returns the first item with the command, nullptr if none
// has it.
const ui::MenuItemTemplate* FindCommand(const std::vector<ui::MenuItemTemplate>& items,
                                        int command) {
  for (const ui::MenuItemTemplate& item : items) {
    if (item.command == command) return &item;
    if (const ui::MenuItemTemplate* inner = FindCommand(item.popup, command)) return inner;
  }
  return nullptr;
}

}  // namespace

std::string_view LanguageCode(int language) {
  // Out-of-range indices give an empty code, which the summary shows as unknown.
  if (language < 0 || language >= localisation::kLanguageCount) return "";
  return kLanguageCodes[static_cast<std::size_t>(language)];
}

// "EN" gives 2; a code not in the table gives nullopt.
std::optional<int> LanguageForCode(std::string_view code) {
  for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
    if (SameLetters(kLanguageCodes[i], code)) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::string LanguageName(int language) {
  // A zero command means the language has no menu item.
  const int command = localisation::CommandForLanguage(language);
  if (command == 0) return "";
  // Loaded once and kept for later calls, including a failed load.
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
  // The negative test comes first so the cast to size_t cannot wrap a negative index into range.
  if (melody < 0 || static_cast<std::size_t>(melody) >= names.size()) return "";
  return std::string(names[static_cast<std::size_t>(melody)]);
}

std::string WeekdayName(int weekday) {
  const auto names = localisation::WeekdayNames(kEnglish);
  if (weekday < 0 || static_cast<std::size_t>(weekday) >= names.size()) return "";
  return std::string(names[static_cast<std::size_t>(weekday)]);
}

std::optional<int> MelodyFor(std::string_view text) {
  // An all-digit text is an index and is never looked up as a name. "2" gives 2; a number at or
  // above kMelodyCount gives nothing.
  if (!text.empty() && std::all_of(text.begin(), text.end(),
                                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    const std::uint64_t index = fields::ParseUnsignedDecimal(text);
    if (index < static_cast<std::uint64_t>(localisation::kMelodyCount)) {
      return static_cast<int>(index);
    }
    return std::nullopt;
  }
  // A name in any language is accepted, case-insensitively. The first language whose list holds it
  // gives the index.
  for (int language = 0; language < localisation::kLanguageCount; ++language) {
    const auto names = localisation::MelodyNames(language);
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (SameLetters(names[i], text)) return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

std::vector<int> SleepInductionDurations() {
  std::vector<int> durations;
  // An empty list comes back when the dialog or its list cannot be found.
  const std::optional<ui::DialogTemplate> dialog = ui::LoadDialogTemplate(ui::kMainDialogId);
  if (!dialog) return durations;
  const ui::ControlTemplate* list = dialog->Find(ids::kSleepInductionList);
  if (list == nullptr) return durations;
  // The items show minutes, so each text is its value, as the dialog reads it.
  for (const std::string& item : list->items) {
    // An item "30" gives 30.
    durations.push_back(static_cast<int>(fields::ParseUnsignedDecimal(item)));
  }
  return durations;
}

}  // namespace ombrel::ctl
