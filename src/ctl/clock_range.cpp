// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/clock_range.h"

#include <chrono>
#include <cstdio>

#include "core/field_rules.h"

namespace ombrel::ctl {

// Year range and date validity are checked apart: a year such as 2500 on a valid date gives the
// message without the date clause, and an impossible date adds it.
std::string ClockProblem(const main_window::LocalTime& time, const std::string& source) {
  using namespace std::chrono;
  const bool inRange = time.year >= fields::kFirstYear && time.year <= fields::kLastYear;
  // ok() checks the day against the month in that year, so a February 29 passes only in a leap
  // year.
  const year_month_day date{std::chrono::year{time.year},
                            std::chrono::month{static_cast<unsigned>(time.month)},
                            std::chrono::day{static_cast<unsigned>(time.day)}};
  // A second of 60 is accepted as a leap second; ClockForDevice then holds it at 59.
  const bool valid = date.ok() && time.hour >= 0 && time.hour <= 23 && time.minute >= 0 &&
                     time.minute <= 59 && time.second >= 0 && time.second <= 60 &&
                     time.weekday >= 0 && time.weekday <= 6;
  if (inRange && valid) return "";
  char shown[96];
  std::snprintf(shown, sizeof shown, "%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month,
                time.day, time.hour, time.minute, time.second);
  return source + " reads " + shown + "; the device clock holds the years " +
         std::to_string(fields::kFirstYear) + " to " + std::to_string(fields::kLastYear) +
         (valid ? "" : " and a date of the calendar");
}

// Only a second above 59 changes; 23:59:60 becomes 23:59:59 and every other field stays.
main_window::LocalTime ClockForDevice(main_window::LocalTime time) {
  if (time.second > 59) time.second = 59;
  return time;
}

}  // namespace ombrel::ctl
