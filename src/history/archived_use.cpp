// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/archived_use.h"

#include <cstdio>

namespace ombrel::history {
namespace {

constexpr int kFieldBase = 100;  // hour * 100 + minute, month * 100 + year
constexpr int kFirstCentury = 20;
constexpr int kHoursInDay = 24;
constexpr int kMinutesInHour = 60;

int HighPart(int packed) { return packed / kFieldBase; }
int LowPart(int packed) { return packed % kFieldBase; }

}  // namespace

int FullYear(int clockCentury, int yearInCentury) {
  return (clockCentury + kFirstCentury) * kFieldBase + yearInCentury;
}

std::optional<UseStart> DecodeUseStart(const device::MeasurementRecord& record, int clockCentury) {
  const int month = HighPart(record.monthYear);
  const int year = FullYear(clockCentury, LowPart(record.monthYear));
  const int hour = HighPart(record.hourMinute);
  const int minute = LowPart(record.hourMinute);
  if (!IsValidDate(year, month, record.day)) return std::nullopt;
  if (hour >= kHoursInDay || minute >= kMinutesInHour) return std::nullopt;
  return UseStart{{year, month, record.day}, hour, minute};
}

std::optional<UseStart> ArchivedUse::Start() const { return DecodeUseStart(record, clockCentury); }

std::string RawDateText(const device::MeasurementRecord& record, int clockCentury) {
  return FormatIsoDate(
      {FullYear(clockCentury, LowPart(record.monthYear)), HighPart(record.monthYear), record.day});
}

std::string RawTimeText(const device::MeasurementRecord& record) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", HighPart(record.hourMinute),
                LowPart(record.hourMinute));
  return text;
}

}  // namespace ombrel::history
