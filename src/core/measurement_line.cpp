// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/measurement_line.h"

#include <cstdint>

#include "core/field_rules.h"

namespace ombrel::measurements {
namespace {

// hourMinute and monthYear pack two numbers as high * 100 + low.
constexpr int kPackedBase = 100;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

// The device's display holds each number in one byte.
int AsByte(int value) { return static_cast<std::uint8_t>(value); }

}  // namespace

// hourMinute 2250 gives 22:50. durationSeconds 1800 gives 30 minutes and 0 seconds, written "30mn
// 00s".
std::string FormatMeasurementLine(int lineNumber, const device::MeasurementRecord& record) {
  const int day = record.day;
  // Only the high parts pass through AsByte, so a high part above 255 wraps: 300 shows as 44.
  const int month = AsByte(record.monthYear / kPackedBase);
  const int year = record.monthYear % kPackedBase;
  const int hour = AsByte(record.hourMinute / kPackedBase);
  const int minute = record.hourMinute % kPackedBase;
  int durationMinutes = AsByte(record.durationSeconds / kSecondsPerMinute);
  // 3900 seconds is 65 minutes, shown as 05; the hour itself is dropped.
  if (durationMinutes >= kMinutesPerHour) durationMinutes %= kMinutesPerHour;
  const int durationSeconds = record.durationSeconds % kSecondsPerMinute;

  using fields::TwoDigits;
  // lineNumber is written as given, with no padding.
  return std::to_string(lineNumber) + ". " + TwoDigits(day) + "/" + TwoDigits(month) + "/" +
         TwoDigits(year) + " - " + TwoDigits(hour) + ":" + TwoDigits(minute) + " - " +
         TwoDigits(durationMinutes) + "mn " + TwoDigits(durationSeconds) + "s";
}

}  // namespace ombrel::measurements
