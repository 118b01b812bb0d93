// SPDX-License-Identifier: GPL-3.0-or-later
// The words printed beside the device's numbers and the names the command
// line accepts for them, all taken from the tool's own tables and
// resources: the language menu, the melody and weekday lists, the
// sleep-induction list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrel::ctl {

// "fr", "de", "en", "it", "sr", "hu": the codes `set language` takes, by languageIndex.
std::string_view LanguageCode(int language);
std::optional<int> LanguageForCode(std::string_view code);
// The language's name as its menu item shows it ("Français"); empty outside 0..5.
std::string LanguageName(int language);

// English names; empty outside the lists.
std::string MelodyName(int melody);
std::string WeekdayName(int weekday);
// A melody by the index the device stores (0..6) or by its name in any of
// the six languages, letter case ignored.
std::optional<int> MelodyFor(std::string_view text);

// The durations the main dialog's sleep-induction list offers, in minutes.
std::vector<int> SleepInductionDurations();

}  // namespace ombrel::ctl
