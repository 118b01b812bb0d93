// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/day_split.h"

#include <cctype>

namespace ombrel::history {
namespace {

constexpr int kClockMinutesPerHour = 60;
constexpr int kClockHoursPerDay = 24;

// C++ % keeps the sign, so adding a day's minutes and reducing again lifts negatives into 0..1439:
// -30 becomes 1410.
int Normalised(int minute) { return ((minute % kMinutesInDay) + kMinutesInDay) % kMinutesInDay; }

std::optional<int> TwoDigits(std::string_view text) {
  // Casts to unsigned char because isdigit on a negative char value is undefined.
  if (text.size() != 2 || !std::isdigit(static_cast<unsigned char>(text[0])) ||
      !std::isdigit(static_cast<unsigned char>(text[1]))) {
    return std::nullopt;
  }
  return (text[0] - '0') * 10 + (text[1] - '0');
}

}  // namespace

CalendarDate DayOfUse(const UseStart& start, int splitMinute) {
  // With the noon split, a start at 02:30 (minute 150, below 720) counts for the day before.
  return start.MinuteOfDay() < Normalised(splitMinute) ? AddDays(start.date, -1) : start.date;
}

int MinutesAfterSplit(const UseStart& start, int splitMinute) {
  // Example: 02:30 with split 12:00 gives 150 - 720 = -570, normalised to 870, and
  // ClockMinute(870, 720) gives back 150.
  return Normalised(start.MinuteOfDay() - splitMinute);
}

int ClockMinute(int minutesAfterSplit, int splitMinute) {
  return Normalised(minutesAfterSplit + splitMinute);
}

std::optional<int> ParseDaySplit(std::string_view text) {
  if (text.size() != 5 || text[2] != ':') return std::nullopt;
  const auto hour = TwoDigits(text.substr(0, 2));
  const auto minute = TwoDigits(text.substr(3, 2));
  // "24:00" and "12:60" fail here; "7:30" has already failed the length check.
  if (!hour || !minute || *hour >= kClockHoursPerDay || *minute >= kClockMinutesPerHour) return std::nullopt;
  return *hour * kClockMinutesPerHour + *minute;
}

std::string FormatDaySplit(int splitMinute) {
  const int minute = Normalised(splitMinute);
  const auto twoDigits = [](int value) {
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
  };
  return twoDigits(minute / kClockMinutesPerHour) + ':' + twoDigits(minute % kClockMinutesPerHour);
}

}  // namespace ombrel::history
