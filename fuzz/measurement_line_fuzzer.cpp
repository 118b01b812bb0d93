// SPDX-License-Identifier: GPL-3.0-or-later
// The patient dialog's line of a record, over every field value and line
// number, against the same line written with printf: "%02d" is the two-digit
// form of a byte, three digits kept.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <string>

#include "device/measurement_reports.h"
#include "fuzz_check.h"
#include "measurements/measurement_line.h"

namespace {

// hourMinute and monthYear pack two numbers as high * 100 + low; the dialog
// shows each number as one byte and an hour or more of duration modulo 60.
std::string ExpectedLine(int lineNumber, const ombrel::device::MeasurementRecord& record) {
  const auto asByte = [](int value) { return value % 256; };
  int durationMinutes = asByte(record.durationSeconds / 60);
  if (durationMinutes > 59) durationMinutes %= 60;
  char line[96];
  std::snprintf(line, sizeof line, "%d. %02d/%02d/%02d - %02d:%02d - %02dmn %02ds", lineNumber,
                record.day, asByte(record.monthYear / 100), record.monthYear % 100,
                asByte(record.hourMinute / 100), record.hourMinute % 100, durationMinutes,
                record.durationSeconds % 60);
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int lineNumber = input.ConsumeIntegral<int>();
  ombrel::device::MeasurementRecord record;
  record.hourMinute = input.ConsumeIntegral<std::uint16_t>();
  record.monthYear = input.ConsumeIntegral<std::uint16_t>();
  record.day = input.ConsumeIntegral<std::uint8_t>();
  record.durationSeconds = input.ConsumeIntegral<std::uint16_t>();
  FUZZ_CHECK(ombrel::measurements::FormatMeasurementLine(lineNumber, record) ==
             ExpectedLine(lineNumber, record));
  return 0;
}
