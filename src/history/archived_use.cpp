// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/archived_use.h"

#include <cstdio>

#include "core/field_rules.h"

namespace ombrel::history {
namespace {

constexpr int kFieldBase = 100;  // hour * 100 + minute, month * 100 + year
constexpr int kHoursInDay = 24;
constexpr int kMinutesInHour = 60;

// Packed fields split at the base: 1234 gives high part 12 and low part 34.
int HighPart(int packed) { return packed / kFieldBase; }
int LowPart(int packed) { return packed % kFieldBase; }

// An archive written elsewhere may hold any century.
long long WideYear(int clockCentury, int yearInCentury) {
  return fields::WideFullYear(clockCentury, yearInCentury);
}

// The years a date is written in, four digits (what the exports and the
// command line read back).
constexpr long long kLastYear = 9999;

}  // namespace

// Turns a zero-based position into a one-based one, widened first so the largest int still gets
// its plus one.
long long ListedPosition(int positionFromZero) {
  return static_cast<long long>(positionFromZero) + 1;
}

// A monthYear of 224 gives month 2 and year 24 of the clock's century. A year outside 0 to 9999,
// an impossible date, an hour of 24 or more, or a minute of 60 or more (hourMinute 2460, say)
// yields no start.
std::optional<UseStart> DecodeUseStart(const device::MeasurementRecord& record, int clockCentury) {
  const int month = HighPart(record.monthYear);
  const long long wideYear = WideYear(clockCentury, LowPart(record.monthYear));
  if (wideYear < 0 || wideYear > kLastYear) return std::nullopt;
  const int year = static_cast<int>(wideYear);
  const int hour = HighPart(record.hourMinute);
  const int minute = LowPart(record.hourMinute);
  if (!IsValidDate(year, month, record.day)) return std::nullopt;
  if (hour >= kHoursInDay || minute >= kMinutesInHour) return std::nullopt;
  return UseStart{{year, month, record.day}, hour, minute};
}

std::optional<UseStart> ArchivedUse::Start() const { return DecodeUseStart(record, clockCentury); }

// Prints the raw fields without checking them, so even a record that DecodeUseStart rejects still
// gets text.
std::string RawDateText(const device::MeasurementRecord& record, int clockCentury) {
  char text[48];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02d", WideYear(clockCentury, LowPart(record.monthYear)),
                HighPart(record.monthYear), static_cast<int>(record.day));
  return text;
}

// The raw packed parts are printed as they are: 2460 prints as "24:60".
std::string RawTimeText(const device::MeasurementRecord& record) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", HighPart(record.hourMinute),
                LowPart(record.hourMinute));
  return text;
}

}  // namespace ombrel::history
