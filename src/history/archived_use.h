// SPDX-License-Identifier: GPL-3.0-or-later
// One use of a programme as the archive keeps it: the record's raw fields as
// the device sent them, where it stood in its list, and the century of the
// device's clock that dates it.
#pragma once

#include <optional>
#include <string>

#include "device/measurement_reports.h"
#include "history/calendar_date.h"
#include "core/programme.h"

namespace ombrel::history {

struct UseStart {
  CalendarDate date;
  int hour = 0;
  int minute = 0;
  int MinuteOfDay() const { return hour * 60 + minute; }
  friend auto operator<=>(const UseStart&, const UseStart&) = default;
};

struct ArchivedUse {
  std::string deviceIdentity;
  Programme programme = Programme::SleepInduction;
  int listGeneration = 0;  // advances each time the device's list is erased
  int position = 0;        // 0-based place in the list as the device sent it
  device::MeasurementRecord record;
  int clockCentury = 0;           // the device's clock at the download: full year / 100 - 20
  std::string firstDownloadedAt;  // ISO 8601, UTC

  // The start of the use, or none when its fields are no date or time.
  std::optional<UseStart> Start() const;
  bool valid() const { return Start().has_value(); }
};

// (clockCentury + 20) * 100 + year within the century, as the device counts.
// Only for centuries a device can hold (0..255): others do not fit an int.
int FullYear(int clockCentury, int yearInCentury);

// The start of a use: none when the month, day, hour or minute is out of range
// (month 0 or 13, day 31 of April, minute 75...) or the year is not one of
// 0000-9999 (a century no device sends).
std::optional<UseStart> DecodeUseStart(const device::MeasurementRecord& record, int clockCentury);

// The record's date and time as they come, unchecked: "2017-13-05", "22:75".
// For a valid record the same as its start; for an invalid one the numbers
// give back the raw fields exactly.
std::string RawDateText(const device::MeasurementRecord& record, int clockCentury);
std::string RawTimeText(const device::MeasurementRecord& record);

}  // namespace ombrel::history
