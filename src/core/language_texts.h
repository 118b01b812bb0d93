// SPDX-License-Identifier: GPL-3.0-or-later
// The device's six languages as constant texts, indexed by its languageIndex:
// 0 French, 1 German, 2 English, 3 Italian, 4 Serbian, 5 Hungarian. Every
// front end words the connection, the melodies and the weekdays with these.
// All texts are UTF-8.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ombrel::localisation {

inline constexpr int kLanguageCount = 6;
inline constexpr int kMelodyCount = 7;
inline constexpr int kWeekdayCount = 7;

// Whether `language` is one of the six; the device may report any byte.
bool IsKnownLanguage(int language);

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

// The items of the melody list (position = melodyIndex) and of the weekday
// list (Sunday first); French for a language outside 0..5.
std::span<const std::string_view> MelodyNames(int language);
std::span<const std::string_view> WeekdayNames(int language);

}  // namespace ombrel::localisation
