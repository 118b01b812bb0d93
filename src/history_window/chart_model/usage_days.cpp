// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/chart_model/usage_days.h"

#include <algorithm>

namespace ombrel::history_window {
namespace {

constexpr double kSecondsPerMinute = 60.0;
constexpr long kDaysPerWeek = 7;

// 1970-01-01 was a Thursday: day numbers shifted by three fall on Mondays at multiples of seven.
constexpr long kMondayShift = 3;

long WeekOf(long dayNumber) {
  const long shifted = dayNumber + kMondayShift;
  return shifted >= 0 ? shifted / kDaysPerWeek : (shifted - kDaysPerWeek + 1) / kDaysPerWeek;
}

// Which column a day falls in, for grouping consecutive days.
long ColumnKey(const history::CalendarDate& date, long dayNumber, ColumnSpan span) {
  switch (span) {
    case ColumnSpan::Day:
      return dayNumber;
    case ColumnSpan::Week:
      return WeekOf(dayNumber);
    case ColumnSpan::Month:
      return static_cast<long>(date.year) * 12 + date.month;
  }
  return dayNumber;
}

}  // namespace

void ProgrammeSums::AddUse(int startMinute, double useMinutes) {
  minutes += useMinutes;
  ++sessions;
  daysUsed = 1;
  firstStart = firstStart < 0 ? startMinute : std::min(firstStart, startMinute);
  lastStart = std::max(lastStart, startMinute);
  startSlots.set(static_cast<std::size_t>(startMinute / kStartSlotMinutes));
}

void ProgrammeSums::AddDay(const ProgrammeSums& day) {
  if (day.sessions == 0) return;
  minutes += day.minutes;
  sessions += day.sessions;
  daysUsed += day.daysUsed;
  firstStart = firstStart < 0 ? day.firstStart : std::min(firstStart, day.firstStart);
  lastStart = std::max(lastStart, day.lastStart);
  startSlots |= day.startSlots;
}

std::size_t ProgrammeSlot(history::Programme programme) {
  return programme == history::Programme::SleepInduction ? 0 : 1;
}

UsageDays::UsageDays(std::span<const history::ArchivedUse> uses, const history::DateRange& range)
    : range_(range), days_(static_cast<std::size_t>(std::max(0L, range.Days()))) {
  const long first = history::DayNumber(range.from);
  for (const history::ArchivedUse& use : uses) {
    const auto start = use.Start();
    if (!start || !range.Contains(start->date)) continue;
    const auto index = static_cast<std::size_t>(history::DayNumber(start->date) - first);
    days_[index][ProgrammeSlot(use.programme)].AddUse(
        start->MinuteOfDay(), use.record.durationSeconds / kSecondsPerMinute);
  }
}

ColumnSpan ColumnSpanFor(long days) {
  if (days <= kDailyColumnsUpTo) return ColumnSpan::Day;
  return days <= kWeeklyColumnsUpTo ? ColumnSpan::Week : ColumnSpan::Month;
}

double UsageColumn::MeanMinutes(history::Programme programme) const {
  return days > 0 ? sums[ProgrammeSlot(programme)].minutes / static_cast<double>(days) : 0;
}

std::vector<UsageColumn> UsageColumns(const UsageDays& days, ColumnSpan span) {
  std::vector<UsageColumn> columns;
  const long firstNumber = history::DayNumber(days.range().from);
  long currentKey = 0;
  for (long index = 0; index < days.size(); ++index) {
    const long number = firstNumber + index;
    const history::CalendarDate date = history::DateOfDayNumber(number);
    const long key = ColumnKey(date, number, span);
    if (columns.empty() || key != currentKey) {
      columns.push_back({date, date, 0, {}});
      currentKey = key;
    }
    UsageColumn& column = columns.back();
    column.last = date;
    ++column.days;
    for (std::size_t programme = 0; programme < column.sums.size(); ++programme) {
      column.sums[programme].AddDay(days.day(index)[programme]);
    }
  }
  return columns;
}

}  // namespace ombrel::history_window
