// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/virtual/calendar_clock.h"

#include <array>

namespace ombrel::device {

namespace {

constexpr int kFirstYearOfCenturyZero = 2000;
constexpr int kYearsPerCentury = 100;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
constexpr int kDaysPerWeek = 7;
constexpr int kMonthsPerYear = 12;
constexpr int kFebruary = 2;
constexpr std::array<int, kMonthsPerYear> kDaysPerMonth = {31, 28, 31, 30, 31, 30,
                                                           31, 31, 30, 31, 30, 31};

// Year 99 rolls over to 0 of the next century. The century is an 8-bit count, so 255 plus one
// wraps to 0.
void NextYear(CalendarTime& time) {
  const int year = time.year + 1;
  if (year < kYearsPerCentury) {
    time.year = static_cast<std::uint8_t>(year);
    return;
  }
  time.year = 0;
  time.century = static_cast<std::uint8_t>(time.century + 1);
}

void NextMonth(CalendarTime& time) {
  const int month = time.month + 1;
  if (month <= kMonthsPerYear) {
    time.month = static_cast<std::uint8_t>(month);
    return;
  }
  time.month = 1;
  NextYear(time);
}

// The weekday cycles 0 to 6 on every day step, independent of the date. The month length comes
// from the current month and full year.
void NextDay(CalendarTime& time) {
  time.weekday = static_cast<std::uint8_t>((time.weekday + 1) % kDaysPerWeek);
  const int day = time.day + 1;
  if (day <= DaysInMonth(time.month, FullYear(time))) {
    time.day = static_cast<std::uint8_t>(day);
    return;
  }
  time.day = 1;
  NextMonth(time);
}

}  // namespace

// The year is a byte counted from 2000 by century: century 1 with year 5 gives 2105.
int FullYear(const CalendarTime& time) {
  return kFirstYearOfCenturyZero + kYearsPerCentury * time.century + time.year;
}

// Gregorian rule: 2024 and 2000 are leap years, 2100 is not.
bool IsLeapYear(int fullYear) {
  return fullYear % 4 == 0 && (fullYear % 100 != 0 || fullYear % 400 == 0);
}

int DaysInMonth(int month, int fullYear) {
  // A month outside 1..12 counts as 31 days, so a bad stored month still advances instead of
  // indexing outside the table.
  if (month < 1 || month > kMonthsPerYear) return kDaysPerMonth[0];
  if (month == kFebruary && IsLeapYear(fullYear)) return kDaysPerMonth[kFebruary - 1] + 1;
  return kDaysPerMonth[month - 1];
}

void AdvanceCalendar(CalendarTime& time, std::uint64_t seconds) {
  // Without a tick the stored bytes stay exactly as written.
  if (seconds == 0) return;
  // Seconds carry into minutes and minutes into hours by division. Whole days are then stepped one
  // at a time because months differ in length. Example: 23:59:30 plus 45 gives 75 seconds, so
  // second 15. Minutes become 59+1=60, so minute 0. Hours become 23+1=24, so hour 0, and one
  // NextDay follows.
  const std::uint64_t totalSeconds = time.second + seconds;
  time.second = static_cast<std::uint8_t>(totalSeconds % kSecondsPerMinute);
  const std::uint64_t totalMinutes = time.minute + totalSeconds / kSecondsPerMinute;
  time.minute = static_cast<std::uint8_t>(totalMinutes % kMinutesPerHour);
  const std::uint64_t totalHours = time.hour + totalMinutes / kMinutesPerHour;
  time.hour = static_cast<std::uint8_t>(totalHours % kHoursPerDay);
  for (std::uint64_t days = totalHours / kHoursPerDay; days > 0; --days) NextDay(time);
}

}  // namespace ombrel::device
