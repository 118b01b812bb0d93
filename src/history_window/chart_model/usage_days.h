// SPDX-License-Identifier: GPL-3.0-or-later
// The uses of a range folded into one entry per day and programme, and those
// days grouped into the columns the charts draw (days, weeks or months). The
// charts read only these sums, so drawing costs grow with the days shown,
// not with the uses. No toolkit.
#pragma once

#include <array>
#include <bitset>
#include <span>
#include <vector>

#include "history/archived_use.h"
#include "history/statistics.h"

namespace ombrel::history_window {

// Starts are kept to five minutes: finer than a marker on any chart.
inline constexpr int kStartSlotMinutes = 5;
inline constexpr int kMinutesPerDay = 24 * 60;
inline constexpr int kStartSlots = kMinutesPerDay / kStartSlotMinutes;

// One programme's uses over one day, or over a column of days.
struct ProgrammeSums {
  double minutes = 0;
  int sessions = 0;
  int daysUsed = 0;
  // Starts are counted in minutes after the day split, so a night's starts
  // keep their order across midnight.
  int firstStart = -1;  // minutes after the split of the earliest start, -1 when none
  int lastStart = -1;
  std::bitset<kStartSlots> startSlots;  // which five minutes after the split saw a start

  void AddUse(int startMinute, double useMinutes);
  void AddDay(const ProgrammeSums& day);  // folds a day's sums into a column's
};

using DaySums = std::array<ProgrammeSums, 2>;  // indexed like history::kProgrammes

std::size_t ProgrammeSlot(history::Programme programme);

class UsageDays {
 public:
  // The days of `range` with a use, folded, days running from `splitMinute`
  // to the next day's; uses outside it or with no date are left out. Only
  // used days are kept, so a range of centuries typed by mistake costs no
  // more than its uses.
  UsageDays(std::span<const history::ArchivedUse> uses, const history::DateRange& range,
            int splitMinute);

  const history::DateRange& range() const { return range_; }
  int splitMinute() const { return splitMinute_; }
  long size() const { return range_.Days(); }  // days in the range, used or not
  // The sums of the range's index-th day (0 is its first), empty on a day without use.
  DaySums day(long index) const;

  struct UsedDay {
    long index;
    DaySums sums;
  };
  const std::vector<UsedDay>& usedDays() const { return used_; }  // in day order

 private:
  history::DateRange range_;
  int splitMinute_ = 0;
  std::vector<UsedDay> used_;
};

// How many days one column holds: a bar a day up to about three months, then
// weeks (Monday to Sunday), then calendar months beyond three years.
enum class ColumnSpan { Day, Week, Month };
inline constexpr long kDailyColumnsUpTo = 92;
inline constexpr long kWeeklyColumnsUpTo = 3 * 366;
ColumnSpan ColumnSpanFor(long days);

struct UsageColumn {
  history::CalendarDate first;  // the column's days inside the range
  history::CalendarDate last;
  long days = 0;
  DaySums sums;
  // The column's mean minutes per day of the programme (its minutes, for one day).
  double MeanMinutes(history::Programme programme) const;
};

// The columns over the whole range, first to last; partial weeks or months
// at its ends hold only the range's days. Costs the columns and the used days.
std::vector<UsageColumn> UsageColumns(const UsageDays& days, ColumnSpan span);

}  // namespace ombrel::history_window
