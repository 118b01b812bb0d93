// SPDX-License-Identifier: GPL-3.0-or-later
// Uses written the way a table of cases reads: date, time, minutes.
#pragma once

#include "history/archived_use.h"

namespace ombrel::history {

// A use of `programme` on year-month-day at hour:minute lasting `seconds`,
// as the device would record it (years 2000 to 2099).
inline ArchivedUse UseOn(int year, int month, int day, int hour, int minute, int seconds,
                         Programme programme = Programme::SleepInduction) {
  ArchivedUse use;
  use.deviceIdentity = "SN-0001";
  use.programme = programme;
  use.record = {static_cast<std::uint16_t>(hour * 100 + minute),
                static_cast<std::uint16_t>(month * 100 + year % 100),
                static_cast<std::uint8_t>(day), static_cast<std::uint16_t>(seconds)};
  use.clockCentury = year / 100 - 20;
  return use;
}

}  // namespace ombrel::history
