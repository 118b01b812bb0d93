// SPDX-License-Identifier: GPL-3.0-or-later
// The per-day sums the charts draw from, and their grouping into weeks and
// months, against sums counted by hand.
#include <gtest/gtest.h>

#include "history_window/chart_model/usage_days.h"

namespace ombrel::tests {
namespace {

using history::CalendarDate;
using history::Programme;
using history_window::ColumnSpan;
using history_window::UsageColumns;
using history_window::UsageDays;

// Packs the fields as the device record holds them: 22:10 becomes 2210 and March 2024 becomes 324.
// With century 0, a year decodes back to 2000 plus its last two digits.
history::ArchivedUse UseOn(Programme programme, CalendarDate date, int hour, int minute,
                           int seconds) {
  history::ArchivedUse use;
  use.programme = programme;
  use.clockCentury = 0;
  use.record = {static_cast<std::uint16_t>(hour * 100 + minute),
                static_cast<std::uint16_t>(date.month * 100 + date.year % 100),
                static_cast<std::uint8_t>(date.day), static_cast<std::uint16_t>(seconds)};
  return use;
}

// Entry 0 of a day's sums is sleep induction and entry 1 is light therapy.
const auto& Sleep(const history_window::DaySums& sums) { return sums[0]; }
const auto& Light(const history_window::DaySums& sums) { return sums[1]; }

// Split at noon, a night's starts either side of midnight are one day's, in order from the split.
TEST(UsageDaysTest, ANightAcrossMidnightIsOneDayItsStartsCountedFromTheSplit) {
  const history::DateRange range{{2024, 3, 1}, {2024, 3, 2}};
  const std::vector<history::ArchivedUse> uses{
      UseOn(Programme::SleepInduction, {2024, 3, 2}, 0, 10, 1200),
      UseOn(Programme::SleepInduction, {2024, 3, 1}, 23, 50, 600),
      UseOn(Programme::SleepInduction, {2024, 3, 1}, 11, 55, 300),  // the night of 29 February
      UseOn(Programme::SleepInduction, {2024, 3, 3}, 11, 0, 300),   // the night of the 2nd
  };
  // With the split at noon, 1 March 23:50 and 2 March 00:10 belong to 1 March, for 10 + 20
  // minutes. 1 March 11:55 belongs to 29 February, before the range, and 3 March 11:00 belongs to
  // 2 March, so two days are used.
  const UsageDays days(uses, range, 12 * 60);
  ASSERT_EQ(days.usedDays().size(), 2U);
  const history_window::DaySums sums = days.day(0);
  const auto& night = Sleep(sums);
  EXPECT_DOUBLE_EQ(night.minutes, 30);
  EXPECT_EQ(night.sessions, 2);
  EXPECT_EQ(night.firstStart, 11 * 60 + 50);  // 23:50 is 11 h 50 after noon
  // Starts count from the split: 00:10 is 12 h 10 after noon, so the later start stays the larger
  // number across midnight, and 11:00 the next morning is 23 h in.
  EXPECT_EQ(night.lastStart, 12 * 60 + 10);
  EXPECT_EQ(Sleep(days.day(1)).firstStart, 23 * 60);
}

TEST(UsageDaysTest, UsesFoldIntoTheirDayAndProgrammeAndNothingElse) {
  const history::DateRange range{{2024, 3, 1}, {2024, 3, 5}};
  std::vector<history::ArchivedUse> uses{
      UseOn(Programme::SleepInduction, {2024, 3, 1}, 22, 10, 600),
      UseOn(Programme::SleepInduction, {2024, 3, 1}, 23, 0, 300),
      UseOn(Programme::LightTherapy, {2024, 3, 1}, 7, 3, 1800),
      UseOn(Programme::SleepInduction, {2024, 3, 5}, 0, 0, 90),
      UseOn(Programme::SleepInduction, {2024, 2, 29}, 22, 0, 600),  // before the range
      UseOn(Programme::SleepInduction, {2024, 3, 6}, 22, 0, 600),   // after it
  };
  uses.push_back(UseOn(Programme::SleepInduction, {2024, 3, 2}, 22, 0, 600));
  uses.back().record.monthYear = 1324;  // month 13: no date
  const UsageDays days(uses, range, history::kMidnightSplit);
  // Every day of the range is a day here, used or not; the uses before and after it and the one
  // with month 13 add to none.
  ASSERT_EQ(days.size(), 5);
  EXPECT_DOUBLE_EQ(Sleep(days.day(0)).minutes, 15);
  EXPECT_EQ(Sleep(days.day(0)).sessions, 2);
  EXPECT_EQ(Sleep(days.day(0)).firstStart, 22 * 60 + 10);
  EXPECT_EQ(Sleep(days.day(0)).lastStart, 23 * 60);
  // Start slots are five minutes wide, counted from the split: 22:10 is minute 1,330, slot 266.
  // The two starts fall in different slots, so two bits are set.
  EXPECT_TRUE(Sleep(days.day(0)).startSlots.test((22 * 60 + 10) / 5));
  EXPECT_EQ(Sleep(days.day(0)).startSlots.count(), 2U);
  EXPECT_DOUBLE_EQ(Light(days.day(0)).minutes, 30);
  // 07:03 is minute 423, and 423 / 5 = 84 = 7 × 12, the slot beginning at 07:00.
  EXPECT_TRUE(Light(days.day(0)).startSlots.test(7 * 12));  // 07:03 in the slot of 07:00
  for (long empty : {1, 2, 3}) {
    SCOPED_TRACE(empty);
    EXPECT_EQ(Sleep(days.day(empty)).sessions, 0);
    EXPECT_EQ(Light(days.day(empty)).sessions, 0);
    EXPECT_TRUE(Sleep(days.day(empty)).startSlots.none());
  }
  // Minutes keep fractions: 90 s gives 1.5.
  EXPECT_DOUBLE_EQ(Sleep(days.day(4)).minutes, 1.5);
  EXPECT_EQ(Sleep(days.day(4)).firstStart, 0);  // midnight is a start, not "none"
}

TEST(UsageDaysTest, ColumnSpanGrowsWithTheRange) {
  struct Case {
    long days;
    ColumnSpan span;
  };
  // Up to 92 days the columns are days, from 93 to 3 × 366 = 1,098 they are weeks, and beyond that
  // they are months.
  for (const Case& one : {Case{1, ColumnSpan::Day}, Case{92, ColumnSpan::Day},
                          Case{93, ColumnSpan::Week}, Case{365, ColumnSpan::Week},
                          Case{3 * 366, ColumnSpan::Week}, Case{3 * 366 + 1, ColumnSpan::Month}}) {
    SCOPED_TRACE(one.days);
    EXPECT_EQ(history_window::ColumnSpanFor(one.days), one.span);
  }
}

TEST(UsageDaysTest, WeeksRunMondayToSundayAndKeepOnlyTheRangesDays) {
  // Wednesday 2024-01-03 to Monday 2024-01-15: a partial week, a whole one, one day.
  const history::DateRange range{{2024, 1, 3}, {2024, 1, 15}};
  const std::vector<history::ArchivedUse> uses{
      UseOn(Programme::SleepInduction, {2024, 1, 3}, 22, 0, 1200),
      UseOn(Programme::SleepInduction, {2024, 1, 7}, 22, 0, 600),   // Sunday: same week
      UseOn(Programme::SleepInduction, {2024, 1, 8}, 21, 0, 4200),  // Monday: the next
      UseOn(Programme::LightTherapy, {2024, 1, 15}, 7, 0, 600),
  };
  // 3 January 2024 is a Wednesday, so the first week runs 3 to 7 January (5 days), 8 to 14 is
  // whole, and 15 January stands alone.
  const auto columns = UsageColumns(UsageDays(uses, range, history::kMidnightSplit), ColumnSpan::Week);
  ASSERT_EQ(columns.size(), 3U);
  EXPECT_EQ(columns[0].first, (CalendarDate{2024, 1, 3}));
  EXPECT_EQ(columns[0].last, (CalendarDate{2024, 1, 7}));
  EXPECT_EQ(columns[0].days, 5);
  // The mean covers every day of the column, used or not: 20 + 10 = 30 minutes over 5 days gives
  // 6, and 4,200 s over the next 7 days gives 10.
  EXPECT_DOUBLE_EQ(columns[0].MeanMinutes(Programme::SleepInduction), 30.0 / 5);
  EXPECT_EQ(Sleep(columns[0].sums).daysUsed, 2);
  EXPECT_EQ(Sleep(columns[0].sums).sessions, 2);
  EXPECT_EQ(columns[1].first, (CalendarDate{2024, 1, 8}));
  EXPECT_EQ(columns[1].days, 7);
  EXPECT_DOUBLE_EQ(columns[1].MeanMinutes(Programme::SleepInduction), 10);
  EXPECT_EQ(columns[1].sums[1].sessions, 0);
  EXPECT_EQ(columns[2].days, 1);
  EXPECT_DOUBLE_EQ(columns[2].MeanMinutes(Programme::LightTherapy), 10);
  EXPECT_EQ(Light(columns[2].sums).firstStart, 7 * 60);
}

TEST(UsageDaysTest, MonthsAndDaysCoverEveryDayOnce) {
  // Over a leap February and a year end, and before 1970 where day numbers are negative.
  for (const history::DateRange& range :
       {history::DateRange{{2023, 12, 30}, {2024, 3, 2}},
        history::DateRange{{1969, 12, 25}, {1970, 1, 10}}}) {
    // With no uses, only the tiling is checked: each column starts the day after the previous one
    // ends, and their days add up to the range.
    const UsageDays days({}, range, history::kMidnightSplit);
    for (ColumnSpan span : {ColumnSpan::Day, ColumnSpan::Week, ColumnSpan::Month}) {
      const auto columns = UsageColumns(days, span);
      long covered = 0;
      CalendarDate next = range.from;
      for (const auto& column : columns) {
        EXPECT_EQ(column.first, next);
        EXPECT_EQ(history::DaysInclusive(column.first, column.last), column.days);
        covered += column.days;
        next = history::AddDays(column.last, 1);
      }
      EXPECT_EQ(covered, range.Days());
      if (span == ColumnSpan::Week) {
        for (std::size_t i = 1; i < columns.size(); ++i) {
          // Every week after the first starts on a Monday (1970-01-05 was one).
          EXPECT_EQ(((history::DayNumber(columns[i].first) - 4) % 7 + 7) % 7, 0);
        }
      }
    }
    // 30 December 2023 to 2 March 2024 touches four months; 25 December 1969 to 10 January 1970
    // touches two.
    EXPECT_EQ(UsageColumns(days, ColumnSpan::Month).size(), range.from.year == 2023 ? 4U : 2U);
  }
}

// A custom range of millennia, as a slip in a date field gives: the
// columns are months, the uses land in theirs, and only used days are kept.
TEST(UsageDaysTest, RangeOfMillenniaCostsItsMonthsAndItsUses) {
  const history::DateRange range{{1752, 9, 14}, {9999, 12, 31}};
  const std::vector<history::ArchivedUse> uses{
      UseOn(Programme::LightTherapy, {2024, 3, 2}, 7, 0, 1800),
      UseOn(Programme::LightTherapy, {2024, 3, 3}, 7, 15, 900)};
  const UsageDays days(uses, range, history::kMidnightSplit);
  EXPECT_EQ(days.usedDays().size(), 2U);
  // A day's index is its DayNumber less that of range.from.
  EXPECT_DOUBLE_EQ(Light(days.day(history::DayNumber({2024, 3, 3}) -
                                  history::DayNumber(range.from)))
                       .minutes,
                   15);
  ASSERT_EQ(history_window::ColumnSpanFor(days.size()), ColumnSpan::Month);
  const auto columns = UsageColumns(days, ColumnSpan::Month);
  // From September 1752, the months up to August 9999 number (9999 − 1752) × 12, and September to
  // December 9999 add 4.
  ASSERT_EQ(columns.size(), static_cast<std::size_t>((9999 - 1752) * 12 + 4));
  EXPECT_EQ(columns.front().days, 17);  // 14 to 30 September 1752
  // Months from September 1752 to March 2024: (2024 − 1752) × 12, less the 6 from March to
  // September.
  long march2024 = (2024 - 1752) * 12 + 3 - 9;
  EXPECT_EQ(columns[static_cast<std::size_t>(march2024)].first, (CalendarDate{2024, 3, 1}));
  // 30 + 15 = 45 minutes over the 31 days of March.
  EXPECT_DOUBLE_EQ(columns[static_cast<std::size_t>(march2024)].MeanMinutes(Programme::LightTherapy),
                   45.0 / 31);
  EXPECT_EQ(Light(columns[static_cast<std::size_t>(march2024)].sums).daysUsed, 2);
}

}  // namespace
}  // namespace ombrel::tests
