// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/chart_model/usage_days.h"

#include <algorithm>

namespace ombrel::history_window {
namespace {

constexpr double kSecondsPerMinute = 60.0;
constexpr long kDaysPerWeek = 7;

// 1970-01-01 was a Thursday: the weekday, Monday 0, of a day number.
constexpr long kThursday = 3;

long Weekday(long dayNumber) {
  // The second modulo keeps the result within 0 to 6 for days before 1970: day 0 gives 3,
  // Thursday, and day −1 gives 2, Wednesday.
  return ((dayNumber + kThursday) % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek;
}

// The last day of the column that starts on `first`, within no range yet.
history::CalendarDate ColumnEnd(const history::CalendarDate& first, ColumnSpan span) {
  switch (span) {
    case ColumnSpan::Day:
      return first;
    case ColumnSpan::Week:
      // Runs to the Sunday of the week: a Wednesday (weekday 2) adds 4 days.
      return history::AddDays(first, kDaysPerWeek - 1 - Weekday(history::DayNumber(first)));
    case ColumnSpan::Month:
      // The month's last day; UsageColumns clips either end to the range.
      return {first.year, first.month, history::DaysInMonth(first.year, first.month)};
  }
  return first;
}

}  // namespace

// daysUsed is set to 1, not counted up, because these sums cover one day however many uses it has;
// startMinute must be 0 to 1439, or the bitset's set throws out_of_range (123 sets slot 24).
void ProgrammeSums::AddUse(int startMinute, double useMinutes) {
  minutes += useMinutes;
  ++sessions;
  daysUsed = 1;
  // A firstStart of −1 means no start yet, so the first use's minute is taken as it is.
  firstStart = firstStart < 0 ? startMinute : std::min(firstStart, startMinute);
  lastStart = std::max(lastStart, startMinute);
  startSlots.set(static_cast<std::size_t>(startMinute / kStartSlotMinutes));
}

void ProgrammeSums::AddDay(const ProgrammeSums& day) {
  // An empty day is skipped so its −1 starts cannot pull firstStart or lastStart.
  if (day.sessions == 0) return;
  minutes += day.minutes;
  sessions += day.sessions;
  daysUsed += day.daysUsed;
  firstStart = firstStart < 0 ? day.firstStart : std::min(firstStart, day.firstStart);
  lastStart = std::max(lastStart, day.lastStart);
  startSlots |= day.startSlots;
}

std::size_t ProgrammeSlot(history::Programme programme) {
  // Slot 0 for SleepInduction, 1 for any other programme.
  return programme == history::Programme::SleepInduction ? 0 : 1;
}

UsageDays::UsageDays(std::span<const history::ArchivedUse> uses, const history::DateRange& range,
                     int splitMinute)
    : range_(range), splitMinute_(splitMinute) {
  struct Dated {
    long index;
    std::size_t programme;
    int startMinute;
    double minutes;
  };
  std::vector<Dated> dated;
  const long first = history::DayNumber(range.from);
  for (const history::ArchivedUse& use : uses) {
    const auto start = use.Start();
    if (!start) continue;
    const history::CalendarDate day = history::DayOfUse(*start, splitMinute);
    if (!range.Contains(day)) continue;
    // The index counts days from range.from, which is index 0.
    dated.push_back({history::DayNumber(day) - first, ProgrammeSlot(use.programme),
                     history::MinutesAfterSplit(*start, splitMinute),
                     use.record.durationSeconds / kSecondsPerMinute});
  }
  // Stable: the minutes of a day add up in the archive's order whatever the sort does.
  std::stable_sort(dated.begin(), dated.end(),
                   [](const Dated& a, const Dated& b) { return a.index < b.index; });
  // After the sort a day's uses are adjacent, so a new UsedDay starts whenever the index changes;
  // used_ ends up ascending with one entry per day, which day() relies on.
  for (const Dated& use : dated) {
    if (used_.empty() || used_.back().index != use.index) used_.push_back({use.index, {}});
    used_.back().sums[use.programme].AddUse(use.startMinute, use.minutes);
  }
}

DaySums UsageDays::day(long index) const {
  // Binary search over the ascending used days; a day with no entry gives empty sums.
  const auto found = std::lower_bound(used_.begin(), used_.end(), index,
                                      [](const UsedDay& day, long wanted) { return day.index < wanted; });
  return found != used_.end() && found->index == index ? found->sums : DaySums{};
}

ColumnSpan ColumnSpanFor(long days) {
  // 92 days give day columns, 93 to 1098 give weeks, 1099 and more give months.
  if (days <= kDailyColumnsUpTo) return ColumnSpan::Day;
  return days <= kWeeklyColumnsUpTo ? ColumnSpan::Week : ColumnSpan::Month;
}

double UsageColumn::MeanMinutes(history::Programme programme) const {
  // Divides by all the column's days, used or not: 210 minutes over a 7-day column give 30.
  return days > 0 ? sums[ProgrammeSlot(programme)].minutes / static_cast<double>(days) : 0;
}

std::vector<UsageColumn> UsageColumns(const UsageDays& days, ColumnSpan span) {
  std::vector<UsageColumn> columns;
  const history::DateRange& range = days.range();
  // A range that ends before it starts gives no columns.
  if (range.to < range.from) return columns;
  const long firstNumber = history::DayNumber(range.from);
  // One iterator walks the used days once across all columns, both being in day order.
  auto used = days.usedDays().begin();
  const auto end = days.usedDays().end();
  history::CalendarDate first = range.from;
  while (true) {
    // Clipped to the range, so a range starting on a Wednesday opens with a Wednesday-to-Sunday
    // week; every later column starts on a Monday or a month's first day.
    const history::CalendarDate last = std::min(ColumnEnd(first, span), range.to);
    UsageColumn column{first, last, history::DaysInclusive(first, last), {}};
    const long lastIndex = history::DayNumber(last) - firstNumber;
    for (; used != end && used->index <= lastIndex; ++used) {
      for (std::size_t programme = 0; programme < column.sums.size(); ++programme) {
        column.sums[programme].AddDay(used->sums[programme]);
      }
    }
    columns.push_back(column);
    // Each column moves on at least one day, so the loop reaches range.to and ends.
    if (last == range.to) break;
    first = history::AddDays(last, 1);
  }
  return columns;
}

}  // namespace ombrel::history_window
