// SPDX-License-Identifier: GPL-3.0-or-later
// Dates, ranges and the export's options from the command line: a date is
// taken only as YYYY-MM-DD of a real day of years 0000-9999 and writes back
// as given; day numbers go there and back for every day of those years;
// the export options give a request or a reason, the format by the file's
// extension, case ignored, and a range that never ends before it starts.
#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <optional>
#include <string>

#include "app/core/history_export_options.h"
#include "fuzz_check.h"
#include "history/calendar_date.h"
#include "history/history_export.h"

namespace {

using ombrel::history::CalendarDate;

constexpr std::size_t kMaxTextBytes = 40;
// Days from 0000-03-01 to 9999-12-31 around 1970-01-01.
constexpr long kFirstDayNumber = -719468;
constexpr long kLastDayNumber = 2932896;

// Gregorian rule: a year divisible by 4 is leap unless it is a century not divisible by 400, so
// 2024 and 2000 are leap and 1900 is not.
bool Leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Whether `text` is a date as the options take it, decided here digit by digit.
std::optional<CalendarDate> ExpectedDate(const std::string& text) {
  // Shape first, then digits at the eight non-dash places, so the later std::stoi calls see only
  // digits and never throw or accept a sign or space; "2024-02-30" passes this and fails on the
  // day below.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (const int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
  }
  const int year = std::stoi(text.substr(0, 4));
  const int month = std::stoi(text.substr(5, 2));
  const int day = std::stoi(text.substr(8, 2));
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return std::nullopt;
  // Only February gains a day, so 2023-02-29 is refused and 2024-02-29 taken.
  const int last = kDays[month - 1] + (month == 2 && Leap(year) ? 1 : 0);
  if (day < 1 || day > last) return std::nullopt;
  return CalendarDate{year, month, day};
}

// Half the time raw bytes; otherwise a four-digit year with month 0-13 and day 0-32, so both real
// days and their just-invalid neighbours reach the parser.
std::string DateText(FuzzedDataProvider& input) {
  if (input.ConsumeBool()) return input.ConsumeRandomLengthString(kMaxTextBytes);
  // Something close to a date, so real days and their neighbours come often.
  std::string text = std::to_string(input.ConsumeIntegralInRange<int>(0, 9999));
  // Zero-pads the year to four digits, e.g. 7 becomes "0007".
  text.insert(0, 4 - std::min<std::size_t>(4, text.size()), '0');
  const int month = input.ConsumeIntegralInRange<int>(0, 13);
  const int day = input.ConsumeIntegralInRange<int>(0, 32);
  // A one-digit month gets a leading zero: 5 gives "-05", 13 gives "-13".
  text += (month < 10 ? "-0" : "-") + std::to_string(month);
  text += (day < 10 ? "-0" : "-") + std::to_string(day);
  return text;
}

// The parser must agree with the oracle on every text; a parsed date must then format back to the
// same text and survive the day-number round trip.
void CheckDate(const std::string& text) {
  const auto parsed = ombrel::history::ParseIsoDate(text);
  const auto expected = ExpectedDate(text);
  FUZZ_CHECK(parsed == expected);
  if (!parsed) return;
  FUZZ_CHECK(ombrel::history::FormatIsoDate(*parsed) == text);
  const long number = ombrel::history::DayNumber(*parsed);
  FUZZ_CHECK(ombrel::history::DateOfDayNumber(number) == *parsed);
  const CalendarDate next = ombrel::history::AddDays(*parsed, 1);
  FUZZ_CHECK(*parsed < next);
  // Both ends count, so a day and the next give 2; an end before the start gives 0.
  FUZZ_CHECK(ombrel::history::DaysInclusive(*parsed, next) == 2);
  FUZZ_CHECK(ombrel::history::DaysInclusive(next, *parsed) == 0);
  FUZZ_CHECK(ombrel::history::IsValidDate(next.year, next.month, next.day));
}

// Every day number in the fuzzed range must map to a real date that maps back to the same number.
void CheckDayNumber(long number) {
  const CalendarDate date = ombrel::history::DateOfDayNumber(number);
  FUZZ_CHECK(ombrel::history::IsValidDate(date.year, date.month, date.day));
  FUZZ_CHECK(ombrel::history::DayNumber(date) == number);
}

// The caller evaluates `text` before this runs, so its bytes are consumed whether or not the value
// is kept, and the input layout stays the same either way.
std::optional<std::string> Maybe(FuzzedDataProvider& input, std::string text) {
  if (input.ConsumeBool()) return std::nullopt;
  return text;
}

// Mixed-case endings and near misses ("csv" without a dot, ".csv.", ".jsonl") that must not count
// as a format.
std::string OutPath(FuzzedDataProvider& input) {
  static constexpr const char* kEnds[] = {".csv", ".CSV", ".json", ".Json", ".pdf", ".PdF",
                                          ".txt", "csv",  ".csv.", "",      ".jsonl"};
  return input.ConsumeRandomLengthString(kMaxTextBytes) + input.PickValueInArray(kEnds);
}

// Only `text` is lowercased, so `end` must be given in lower case.
bool EndsNoCase(const std::string& text, const std::string& end) {
  if (text.size() < end.size()) return false;
  for (std::size_t i = 0; i < end.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])) != end[i]) {
      return false;
    }
  }
  return true;
}

void CheckExportOptions(FuzzedDataProvider& input) {
  ombrel::app::RawHistoryExportArguments raw;
  raw.outPath = Maybe(input, OutPath(input));
  raw.deviceIdentity = Maybe(input, input.ConsumeRandomLengthString(kMaxTextBytes));
  raw.from = Maybe(input, DateText(input));
  raw.to = Maybe(input, DateText(input));
  const auto result = ombrel::app::InterpretHistoryExport(raw);
  // A result never carries both a request and an error.
  FUZZ_CHECK(!(result.request && !result.error.empty()));
  if (!raw.outPath) {
    FUZZ_CHECK(!result.request);
    // Without an output path, the error is empty only when no other option was given either.
    FUZZ_CHECK(result.error.empty() == (!raw.deviceIdentity && !raw.from && !raw.to));
    return;
  }
  const bool known = EndsNoCase(*raw.outPath, ".csv") || EndsNoCase(*raw.outPath, ".json") ||
                     EndsNoCase(*raw.outPath, ".pdf");
  FUZZ_CHECK(ombrel::history::ExportFormatOf(*raw.outPath).has_value() == known);
  const bool datesRead = (!raw.from || ExpectedDate(*raw.from)) && (!raw.to || ExpectedDate(*raw.to));
  // A device option that is given but empty is an error.
  const bool deviceRead = !raw.deviceIdentity || !raw.deviceIdentity->empty();
  if (!known || !datesRead || !deviceRead) {
    FUZZ_CHECK(!result.request && !result.error.empty());
    return;
  }
  if (!result.request) {
    // With every part read, the only refusal left is a `to` before `from`; both dates exist here
    // because datesRead held.
    FUZZ_CHECK(raw.from && raw.to && *ExpectedDate(*raw.to) < *ExpectedDate(*raw.from));
    return;
  }
  const auto& request = *result.request;
  FUZZ_CHECK(request.outPath == *raw.outPath);
  FUZZ_CHECK(request.deviceIdentity == raw.deviceIdentity);
  const auto range = request.Range();
  // A range exists exactly when either end was given; a missing end is filled in by the code under
  // test and is checked only for order and length.
  FUZZ_CHECK(range.has_value() == (raw.from || raw.to));
  if (range) {
    FUZZ_CHECK(!(range->to < range->from));
    FUZZ_CHECK(range->Days() >= 1);
    if (raw.from) FUZZ_CHECK(range->from == *ExpectedDate(*raw.from));
    if (raw.to) FUZZ_CHECK(range->to == *ExpectedDate(*raw.to));
  }
}

}  // namespace

// The checks consume the input in a fixed order, and the last date takes all remaining bytes, so
// arbitrary whole strings reach the parser.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  CheckDayNumber(input.ConsumeIntegralInRange<long>(kFirstDayNumber, kLastDayNumber));
  CheckDate(DateText(input));
  CheckExportOptions(input);
  CheckDate(input.ConsumeRemainingBytesAsString());
  return 0;
}
