// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/statistics.h"

#include <algorithm>
#include <map>

namespace ombrel::history {
namespace {

constexpr double kSecondsPerMinute = 60.0;
constexpr double kPercent = 100.0;
// Uses that overlap (a damaged or forged list) cannot fill more than a day.
constexpr double kMinutesPerDay = 24 * 60.0;

// How many days the fixed choices cover. CurrentLoan is given 30 here, and All and Custom yield 0
// because ResolveRange returns before asking for them.
long LastDays(RangeChoice choice) {
  switch (choice) {
    case RangeChoice::Last7Days:
      return 7;
    case RangeChoice::Last30Days:
    case RangeChoice::CurrentLoan:
      return 30;
    case RangeChoice::Last90Days:
      return 90;
    case RangeChoice::Last365Days:
      return 365;
    case RangeChoice::All:
    case RangeChoice::Custom:
      break;
  }
  return 0;
}

// Minutes per day number, for the dated uses of `programme` inside `range`,
// at most a whole day.
std::map<long, double> MinutesByDay(std::span<const ArchivedUse> uses, Programme programme,
                                    const DateRange& range, int splitMinute) {
  std::map<long, double> minutes;
  for (const ArchivedUse& use : uses) {
    if (use.programme != programme) continue;
    const auto start = use.Start();
    if (!start) continue;
    const CalendarDate day = DayOfUse(*start, splitMinute);
    if (!range.Contains(day)) continue;
    // Keyed by day number, so the map comes out in date order. Any dated use, even one of zero
    // seconds, creates its day's entry and so counts as a day with use.
    double& minutesOfDay = minutes[DayNumber(day)];
    // The cap stops at a whole day: two 900-minute uses on one day give 1440, not 1800.
    minutesOfDay =
        std::min(kMinutesPerDay, minutesOfDay + use.record.durationSeconds / kSecondsPerMinute);
  }
  return minutes;
}

// Takes its copy by value, so sorting leaves the caller's vector alone. Example: 30, 60, 90 and
// 120 give (60 + 90) / 2 = 75.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

long LongestStretchWithoutUse(const std::map<long, double>& minutes, const DateRange& range) {
  // Starting one day before the range makes a gap at its start count. Example: for range days
  // 1..10 with use on days 3 and 4, the leading gap is 2 and the trailing one is 10 - 4 = 6, so
  // the result is 6. With no use at all, the whole range counts.
  long previousUsed = DayNumber(range.from) - 1;
  long longest = 0;
  for (const auto& [day, dayMinutes] : minutes) {
    longest = std::max(longest, day - previousUsed - 1);
    previousUsed = day;
  }
  return std::max(longest, DayNumber(range.to) - previousUsed);
}

}  // namespace

std::optional<DateRange> UsedSpan(std::span<const ArchivedUse> uses, int splitMinute) {
  std::optional<DateRange> span;
  for (const ArchivedUse& use : uses) {
    // Every programme counts here, unlike the per-programme functions below.
    const auto start = use.Start();
    if (!start) continue;
    const CalendarDate day = DayOfUse(*start, splitMinute);
    if (!span) span = DateRange{day, day};
    span->from = std::min(span->from, day);
    span->to = std::max(span->to, day);
  }
  return span;
}

DateRange DaysEndingOn(const CalendarDate& last, long days) {
  // Seven days ending on the 10th run from the 4th to the 10th.
  return {AddDays(last, 1 - days), last};
}

std::optional<DateRange> ResolveRange(RangeChoice choice, const CalendarDate& today,
                                      std::span<const ArchivedUse> uses, int splitMinute,
                                      const std::optional<DateRange>& custom) {
  if (choice == RangeChoice::Custom) {
    // A reversed custom range resolves to none.
    if (!custom || custom->to < custom->from) return std::nullopt;
    return custom;
  }
  const auto used = UsedSpan(uses, splitMinute);
  // None when no use has a valid start.
  if (choice == RangeChoice::All) return used;
  // The fixed ranges end on the last day with use, and on today only when no use is dated.
  return DaysEndingOn(used ? used->to : today, LastDays(choice));
}

ProgrammeStatistics ComputeStatistics(std::span<const ArchivedUse> uses, Programme programme,
                                      const DateRange& range, double thresholdMinutes,
                                      int splitMinute) {
  ProgrammeStatistics statistics;
  statistics.daysInRange = range.Days();
  for (const ArchivedUse& use : uses) {
    if (use.programme != programme) continue;
    const auto start = use.Start();
    if (!start) {
      // Invalid uses of the programme count here whatever the range, since they have no day to
      // test against it.
      ++statistics.invalidLeftOut;
      continue;
    }
    if (!range.Contains(DayOfUse(*start, splitMinute))) continue;
    ++statistics.sessions;
    // UseStart compares date, then hour, then minute, so these end up as the earliest and latest
    // starts.
    if (!statistics.firstUse || *start < *statistics.firstUse) statistics.firstUse = start;
    if (!statistics.lastUse || *statistics.lastUse < *start) statistics.lastUse = start;
  }
  // When the range holds no day, the per-day figures keep their defaults.
  if (statistics.daysInRange == 0) return statistics;
  const auto minutes = MinutesByDay(uses, programme, range, splitMinute);
  std::vector<double> usedDays;
  double total = 0;
  for (const auto& [day, dayMinutes] : minutes) {
    usedDays.push_back(dayMinutes);
    total += dayMinutes;
    if (dayMinutes >= thresholdMinutes) ++statistics.daysAtThreshold;
  }
  statistics.daysWithUse = static_cast<long>(usedDays.size());
  // The share is taken over every day in the range, used or not, while the mean and median below
  // count only days with use.
  statistics.percentDaysAtThreshold = kPercent * static_cast<double>(statistics.daysAtThreshold) /
                                      static_cast<double>(statistics.daysInRange);
  if (!usedDays.empty()) {
    statistics.meanMinutesPerDayUsed = total / static_cast<double>(usedDays.size());
    statistics.medianMinutesPerDayUsed = Median(usedDays);
  }
  statistics.longestStretchWithoutUse = LongestStretchWithoutUse(minutes, range);
  return statistics;
}

std::vector<DayMinutes> MinutesPerDay(std::span<const ArchivedUse> uses, Programme programme,
                                      const DateRange& range, int splitMinute) {
  const auto minutes = MinutesByDay(uses, programme, range, splitMinute);
  std::vector<DayMinutes> series;
  const long first = DayNumber(range.from);
  // One entry per day, zero where nothing was used, so every day of the range gets a point. A
  // reversed range gives an empty series.
  for (long day = first; day <= DayNumber(range.to); ++day) {
    const auto found = minutes.find(day);
    series.push_back({DateOfDayNumber(day), found == minutes.end() ? 0.0 : found->second});
  }
  return series;
}

std::vector<UseStart> SessionStarts(std::span<const ArchivedUse> uses, Programme programme,
                                    const DateRange& range, int splitMinute) {
  std::vector<UseStart> starts;
  for (const ArchivedUse& use : uses) {
    if (use.programme != programme) continue;
    const auto start = use.Start();
    if (start && range.Contains(DayOfUse(*start, splitMinute))) starts.push_back(*start);
  }
  // Sorted by the defaulted comparison: by date, then by clock time, not by minutes after the
  // split.
  std::sort(starts.begin(), starts.end());
  return starts;
}

}  // namespace ombrel::history
