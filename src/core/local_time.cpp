// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/local_time.h"

#include <cstdint>
#include <ctime>

#include "core/field_rules.h"

namespace ombrel::main_window {

// The two re-entrant calls take their arguments in opposite order and report success differently:
// localtime_s returns zero, while localtime_r returns the output pointer.
bool LocalCalendarTime(std::time_t when, std::tm* parts) {
#if defined(_WIN32)
  return localtime_s(parts, &when) == 0;
#else
  return localtime_r(&when, parts) != nullptr;
#endif
}

LocalTime SystemLocalTime() {
  std::tm parts{};
  LocalCalendarTime(std::time(nullptr), &parts);
  // std::tm counts years from 1900 and months from 0, hence the offsets. tm_wday already runs from
  // 0 (Sunday) to 6.
  return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                   parts.tm_min,         parts.tm_sec,     parts.tm_wday};
}

void CopyToClock(const LocalTime& now, device::DeviceRecord& record) {
  record.clockHour = static_cast<std::uint8_t>(now.hour);
  record.clockMinute = static_cast<std::uint8_t>(now.minute);
  record.clockSecond = static_cast<std::uint8_t>(now.second);
  record.clockMonth = static_cast<std::uint8_t>(now.month);
  record.clockDay = static_cast<std::uint8_t>(now.day);
  record.clockWeekday = static_cast<std::uint8_t>(now.weekday);
  // The full year is split into the record's two bytes, so 2105 becomes century 1 and year 5.
  const fields::YearBytes year = fields::SplitYear(now.year);
  record.clockCentury = year.century;
  record.clockYear = year.yearInCentury;
}

}  // namespace ombrel::main_window
