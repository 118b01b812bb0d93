// SPDX-License-Identifier: GPL-3.0-or-later
// Compliance figures over a range of days, per programme, and the series the
// charts draw. A use counts, whole, on the day it starts, days running from
// the day split to the next (a use before the split belongs to the day
// before); uses whose fields are no date or time are left out and counted.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "history/archived_use.h"
#include "history/calendar_date.h"
#include "history/day_split.h"
#include "core/programme.h"

namespace ombrel::history {

// Both days included.
struct DateRange {
  CalendarDate from;
  CalendarDate to;
  long Days() const { return DaysInclusive(from, to); }
  bool Contains(const CalendarDate& date) const { return from <= date && date <= to; }
};

enum class RangeChoice { Last7Days, Last30Days, Last90Days, Last365Days, All, Custom };

// The first and last day with a dated use of either programme; none when no use is dated.
std::optional<DateRange> UsedSpan(std::span<const ArchivedUse> uses, int splitMinute);

// LastNDays: the N days that end on the day of the last dated use (a device
// read weeks after its last night shows those nights), or today when no use
// is dated. All: from the first to the last dated use; none when no use is
// dated. Custom: `custom` as given; none when it is missing or ends before it starts.
std::optional<DateRange> ResolveRange(RangeChoice choice, const CalendarDate& today,
                                      std::span<const ArchivedUse> uses, int splitMinute,
                                      const std::optional<DateRange>& custom = std::nullopt);

// The N days that end on `last`.
DateRange DaysEndingOn(const CalendarDate& last, long days);

struct ProgrammeStatistics {
  long daysInRange = 0;
  long daysWithUse = 0;
  long daysAtThreshold = 0;           // days whose minutes reach the threshold
  double percentDaysAtThreshold = 0;  // of the days in range; 0 for an empty range
  int sessions = 0;
  double meanMinutesPerDayUsed = 0;  // over the days with use; 0 when none
  double medianMinutesPerDayUsed = 0;
  long longestStretchWithoutUse = 0;  // consecutive days in range with no use
  std::optional<UseStart> firstUse;   // within the range
  std::optional<UseStart> lastUse;
  int invalidLeftOut = 0;  // uses of the programme that have no date or time
};

// `uses` may hold both programmes and any device; only `programme` counts.
ProgrammeStatistics ComputeStatistics(std::span<const ArchivedUse> uses, Programme programme,
                                      const DateRange& range, double thresholdMinutes,
                                      int splitMinute);

struct DayMinutes {
  CalendarDate date;
  double minutes = 0;
};

// One entry per day of the range, in order, 0 on days without use; a day's
// uses count for 1,440 minutes at most, however long they add up to.
std::vector<DayMinutes> MinutesPerDay(std::span<const ArchivedUse> uses, Programme programme,
                                      const DateRange& range, int splitMinute);

// The start of every dated use whose day is in the range, in time order.
std::vector<UseStart> SessionStarts(std::span<const ArchivedUse> uses, Programme programme,
                                    const DateRange& range, int splitMinute);

}  // namespace ombrel::history
