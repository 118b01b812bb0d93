// SPDX-License-Identifier: GPL-3.0-or-later
// The patient dialog's line of a record, over every field value and line
// number. The line reads back, by a reader of its own here, as
// "N. DD/MM/YY - HH:MM - MMmn SSs" with each number two digits, or three
// when 100 or more; a record of a real date, time and duration shows its
// values as they are, and any other shows a month and an hour below 256 and
// duration minutes below 60, the seconds and the low parts always as they are.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <string_view>
#include <vector>

#include "device/measurement_reports.h"
#include "fuzz_check.h"
#include "core/measurement_line.h"

namespace {

// A number of two or three digits at `text`; -1 when there is none.
int TakeNumber(std::string_view& text) {
  std::size_t digits = 0;
  while (digits < text.size() && digits < 4 && text[digits] >= '0' && text[digits] <= '9') ++digits;
  if (digits < 2 || digits > 3) return -1;
  if (digits == 3 && text[0] == '0') return -1;  // three digits only from 100 up
  const int value = std::stoi(std::string(text.substr(0, digits)));
  text.remove_prefix(digits);
  return value;
}

bool Take(std::string_view& text, std::string_view expected) {
  if (!text.starts_with(expected)) return false;
  text.remove_prefix(expected.size());
  return true;
}

// day, month, year, hour, minute, duration minutes, duration seconds.
std::vector<int> ReadLine(std::string_view text, int lineNumber) {
  FUZZ_CHECK(Take(text, std::to_string(lineNumber) + ". "));
  std::vector<int> numbers;
  for (const std::string_view after : {"/", "/", " - ", ":", " - ", "mn ", "s"}) {
    numbers.push_back(TakeNumber(text));
    FUZZ_CHECK(numbers.back() >= 0);
    FUZZ_CHECK(Take(text, after));
  }
  FUZZ_CHECK(text.empty());
  return numbers;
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
  const std::vector<int> shown =
      ReadLine(ombrel::measurements::FormatMeasurementLine(lineNumber, record), lineNumber);

  const int month = record.monthYear / 100;
  const int hour = record.hourMinute / 100;
  const int durationMinutes = record.durationSeconds / 60;
  FUZZ_CHECK(shown[0] == record.day);
  FUZZ_CHECK(shown[2] == record.monthYear % 100);
  FUZZ_CHECK(shown[4] == record.hourMinute % 100);
  FUZZ_CHECK(shown[6] == record.durationSeconds % 60);
  FUZZ_CHECK(shown[1] < 256 && shown[3] < 256 && shown[5] < 60);
  if (month <= 12 && hour <= 23 && durationMinutes <= 59) {
    FUZZ_CHECK(shown[1] == month && shown[3] == hour && shown[5] == durationMinutes);
  }
  // The example the dialog's description gives.
  if (record == ombrel::device::MeasurementRecord{2250, 317, 5, 1800} && lineNumber == 1) {
    FUZZ_CHECK(ombrel::measurements::FormatMeasurementLine(1, record) == "1. 05/03/17 - 22:50 - 30mn 00s");
  }
  return 0;
}
