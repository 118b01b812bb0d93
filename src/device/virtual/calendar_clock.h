// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual device's real-time clock: the fields of reports 0x01 and 0x02,
// advanced second by second with real month lengths and leap years.
#pragma once

#include <cstdint>

namespace ombrel::device {

struct CalendarTime {
  std::uint8_t second = 0;
  std::uint8_t minute = 0;
  std::uint8_t hour = 0;
  std::uint8_t weekday = 0;  // 0 Sunday .. 6 Saturday
  std::uint8_t day = 1;
  std::uint8_t month = 1;
  std::uint8_t year = 17;    // within the century
  std::uint8_t century = 0;  // full year / 100 - 20
  friend bool operator==(const CalendarTime&, const CalendarTime&) = default;
};

int FullYear(const CalendarTime& time);
bool IsLeapYear(int fullYear);
// Days of `month` (1..12) in `fullYear`; a month outside 1..12 counts 31.
int DaysInMonth(int month, int fullYear);

// Moves the time on. A field the tool wrote out of range rolls over at the
// next carry into it instead of stopping the clock.
void AdvanceCalendar(CalendarTime& time, std::uint64_t seconds);

}  // namespace ombrel::device
