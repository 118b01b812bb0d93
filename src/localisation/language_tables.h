// SPDX-License-Identifier: GPL-3.0-or-later
// The six interface languages of the main dialog as constant data, indexed
// by the device's languageIndex: 0 French, 1 German, 2 English, 3 Italian,
// 4 Serbian, 5 Hungarian. All texts are UTF-8.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ombrel::localisation {

inline constexpr int kLanguageCount = 6;
inline constexpr int kMelodyCount = 7;
inline constexpr int kWeekdayCount = 7;

// The menu command of a language; 0 when `language` is outside 0..5.
int CommandForLanguage(int language);
// The language of a menu command; nullopt for any other command.
std::optional<int> LanguageForCommand(int command);

// The connect button's captions and the connection failure messages. A
// language outside 0..5 (only the device can supply one) reads the French
// entry.
std::string_view ConnectWord(int language);
std::string_view DisconnectWord(int language);
std::string_view ConnectFailureFormat(int language);  // holds one "%s"
std::string_view DisconnectFailureText(int language);

// The failure message with the device entry's text in place of %s; the entry text is data, never a
// format.
std::string FormatConnectFailure(int language, std::string_view entryText);

// A control of the main dialog whose caption follows the language.
struct ControlLabel {
  int controlId;
  std::array<std::string_view, kLanguageCount> texts;
};
// 1090, 1044, 1084, 1087, 1088, 1076, 1003, 1069, in the order they are set.
std::span<const ControlLabel> RelabelledControls();

// A menu item whose caption follows the language.
struct MenuLabel {
  int command;
  std::array<std::string_view, kLanguageCount> texts;
};
// 32786, 32784, 32787, 32783, in the order they are set.
std::span<const MenuLabel> RelabelledMenuItems();

// The items of the melody list (position = melodyIndex) and of the weekday
// list (Sunday first); French for a language outside 0..5.
std::span<const std::string_view> MelodyNames(int language);
std::span<const std::string_view> WeekdayNames(int language);

}  // namespace ombrel::localisation
