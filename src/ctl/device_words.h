// SPDX-License-Identifier: GPL-3.0-or-later
// The words printed beside the device's numbers, taken from the core's
// tables: the languages' names, the melody and weekday lists.
// The names the command line accepts are the setting table's
// (core/setting_table.h).
#pragma once

#include <string>

namespace ombrel::ctl {

// The language's name as its menu item shows it ("Français"); empty outside 0..5.
std::string LanguageName(int language);

// English names; empty outside the lists.
std::string MelodyName(int melody);
std::string WeekdayName(int weekday);

}  // namespace ombrel::ctl
