// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/calendar_date.h"

#include <charconv>
#include <cstdio>

namespace ombrel::history {
namespace {

constexpr int kMonthsInYear = 12;
constexpr int kIsoDateLength = 10;  // YYYY-MM-DD

// Gregorian rule: 1900 is not a leap year because it divides by 100, but 2000 is because it
// divides by 400.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Accepts only a non-empty run of ASCII digits. The loop rejects a sign that from_chars would
// otherwise take, and from_chars itself fails on empty text.
std::optional<int> ParseDigits(std::string_view text) {
  int value = 0;
  for (char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
  }
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

int DaysInMonth(int year, int month) {
  constexpr int kDays[kMonthsInYear] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > kMonthsInYear) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) {
  return day >= 1 && day <= DaysInMonth(year, month);
}

// Howard Hinnant's days_from_civil: exact for every Gregorian date.
long DayNumber(const CalendarDate& date) {
  // Counts years from March so that February, with its leap day, ends the year, and the divisions
  // below need no leap test.
  const long year = date.month <= 2 ? date.year - 1 : date.year;
  // Floors the division for negative years, so eras before year 0 still start on a multiple of
  // 400.
  const long era = (year >= 0 ? year : year - 399) / 400;
  const long yearOfEra = year - era * 400;
  const long month = date.month;
  const long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + date.day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 146097 is the number of days in 400 Gregorian years. Worked through for 1970-01-01: year 1969,
  // era 4, yearOfEra 369, dayOfYear 306 and dayOfEra 135080, so 4 * 146097 + 135080 equals the
  // offset subtracted and the result is 0.
  return era * 146097 + dayOfEra - 719468;
}

CalendarDate DateOfDayNumber(long dayNumber) {
  const long shifted = dayNumber + 719468;
  const long era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
  const long dayOfEra = shifted - era * 146097;
  const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long monthIndex = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  // Months 1 and 2 closed the March-based year, so they belong to the next calendar year.
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

CalendarDate AddDays(const CalendarDate& date, long days) {
  return DateOfDayNumber(DayNumber(date) + days);
}

long DaysInclusive(const CalendarDate& from, const CalendarDate& to) {
  // 2024-01-01 to 2024-01-31 gives 31. A reversed pair gives a negative count, which is clamped to
  // 0.
  const long days = DayNumber(to) - DayNumber(from) + 1;
  return days > 0 ? days : 0;
}

std::optional<CalendarDate> ParseIsoDate(std::string_view text) {
  // Fixed layout only: "2024-1-5" or a trailing space fails the length or separator check before
  // any digit is read.
  if (text.size() != kIsoDateLength || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = ParseDigits(text.substr(0, 4));
  const auto month = ParseDigits(text.substr(5, 2));
  const auto day = ParseDigits(text.substr(8, 2));
  if (!year || !month || !day || !IsValidDate(*year, *month, *day)) return std::nullopt;
  return CalendarDate{*year, *month, *day};
}

std::string FormatIsoDate(const CalendarDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace ombrel::history
