// SPDX-License-Identifier: GPL-3.0-or-later
// A day of the proleptic Gregorian calendar, with the day arithmetic the
// statistics need and the ISO 8601 form the exports and the command line use.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace ombrel::history {

struct CalendarDate {
  int year = 1970;
  int month = 1;
  int day = 1;
  friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

int DaysInMonth(int year, int month);  // 0 for a month outside 1..12
bool IsValidDate(int year, int month, int day);

// Days since 1970-01-01 (negative before), and back.
long DayNumber(const CalendarDate& date);
CalendarDate DateOfDayNumber(long dayNumber);
CalendarDate AddDays(const CalendarDate& date, long days);
// Days from `from` to `to`, both counted: 1 for the same day, 0 when `to` is before.
long DaysInclusive(const CalendarDate& from, const CalendarDate& to);

// "YYYY-MM-DD" exactly, for a valid date; none otherwise.
std::optional<CalendarDate> ParseIsoDate(std::string_view text);
// "YYYY-MM-DD"; the fields are written as they are, so an invalid date keeps
// its raw numbers ("2017-13-05").
std::string FormatIsoDate(const CalendarDate& date);

}  // namespace ombrel::history
