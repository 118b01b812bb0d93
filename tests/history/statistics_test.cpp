// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/statistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history_cases.h"

namespace ombrel::history {
namespace {

// A day counts toward daysAtThreshold when its minutes reach this value, inclusive: in
// GapsInAWeek, 5 March holds exactly 20 and counts, while 2 March holds 15 and does not, so 2 of
// the 7 days count, which gives 200/7 percent.
constexpr double kThresholdMinutes = 20;

// One row: the archived uses, the range to report on, and the figures that ComputeStatistics and
// MinutesPerDay must give for sleep induction with days split at midnight.
struct StatisticsCase {
  const char* name;
  std::vector<ArchivedUse> uses;
  DateRange range;
  // Expected, computed by hand.
  long daysInRange;
  long daysWithUse;
  long daysAtThreshold;
  double percent;
  int sessions;
  // Mean and median run over used days only, so GapsInAWeek's 40, 15 and 20 give a mean of 25 and
  // a median of 20. With two used days the median equals the mean, so 60 and 5 give 32.5.
  double mean;
  double median;
  // Longest run of consecutive days in the range with no minutes; in the month-boundary row, 29
  // April to 2 May gives 4.
  long longestWithoutUse;
  // Earliest dated start inside the range, so the 28 February use just before GapsInAWeek's range
  // is not it; empty when no use falls in the range.
  std::optional<UseStart> first;
  std::optional<UseStart> last;
  // Uses whose record gives no date are left out of every figure, yet still counted here even when
  // the range holds no day, as EmptyRange shows.
  int invalid;
  // One entry per day from range.from. A use's minutes all go to the day it starts, so 23:59 on 31
  // December with 3,600 s puts 60 on that day and none on 1 January.
  std::vector<double> minutesPerDay;
};

// Month 13 gives no date, so this use can only show up in invalidLeftOut.
ArchivedUse Invalid() { return UseOn(2017, 13, 5, 22, 0, 1800); }

std::vector<StatisticsCase> Cases() {
  // Durations are seconds turned into minutes, so 60 s gives 1 and 1,800 s plus 600 s give 40. The
  // overlapping row caps 1 March at 1,440 and carries nothing into 2 March, which keeps its own
  // 10, so the used-day mean is (1,440 + 10) / 2 = 725.
  return {
      {"GapsInAWeek",
       {UseOn(2017, 3, 1, 22, 0, 1800), UseOn(2017, 3, 1, 23, 0, 600),
        UseOn(2017, 3, 2, 22, 0, 900), UseOn(2017, 3, 5, 21, 0, 1200),
        UseOn(2017, 3, 3, 20, 0, 3000, Programme::LightTherapy), UseOn(2017, 2, 28, 22, 0, 3000),
        Invalid()},
       {{2017, 3, 1}, {2017, 3, 7}},
       7,
       3,
       2,
       200.0 / 7,
       4,
       25,
       20,
       2,
       UseStart{{2017, 3, 1}, 22, 0},
       UseStart{{2017, 3, 5}, 21, 0},
       1,
       {40, 15, 0, 0, 20, 0, 0}},
      {"AcrossTheTurnOfTheYear",
       {UseOn(2017, 1, 2, 7, 30, 300), UseOn(2016, 12, 31, 23, 59, 3600)},
       {{2016, 12, 30}, {2017, 1, 2}},
       4,
       2,
       1,
       25,
       2,
       32.5,
       32.5,
       1,
       UseStart{{2016, 12, 31}, 23, 59},
       UseStart{{2017, 1, 2}, 7, 30},
       0,
       {0, 60, 0, 5}},
      {"LeapDayAndTheStartOfMarch",
       {UseOn(2016, 2, 29, 22, 0, 1800), UseOn(2016, 3, 1, 22, 0, 60)},
       {{2016, 2, 27}, {2016, 3, 1}},
       4,
       2,
       1,
       25,
       2,
       15.5,
       15.5,
       2,
       UseStart{{2016, 2, 29}, 22, 0},
       UseStart{{2016, 3, 1}, 22, 0},
       0,
       {0, 0, 30, 1}},
      {"LongestGapInTheMiddleOfAMonthBoundary",
       {UseOn(2017, 4, 28, 22, 0, 1200), UseOn(2017, 5, 3, 22, 0, 1500),
        UseOn(2017, 5, 4, 22, 0, 2400)},
       {{2017, 4, 28}, {2017, 5, 4}},
       7,
       3,
       3,
       300.0 / 7,
       3,
       85.0 / 3,
       25,
       4,
       UseStart{{2017, 4, 28}, 22, 0},
       UseStart{{2017, 5, 4}, 22, 0},
       0,
       {20, 0, 0, 0, 0, 25, 40}},
      {"NoUseAtAll",
       {Invalid(), UseOn(2017, 3, 10, 22, 0, 1800, Programme::LightTherapy)},
       {{2017, 3, 1}, {2017, 3, 3}},
       3,
       0,
       0,
       0,
       0,
       0,
       0,
       3,
       std::nullopt,
       std::nullopt,
       1,
       {0, 0, 0}},
      // Overlapping uses of a damaged or forged list: 18.2 h each, two on
      // one day, yet a day holds 1,440 minutes at most.
      {"OverlappingUsesFillADayAtMost",
       {UseOn(2017, 3, 1, 1, 0, 65535), UseOn(2017, 3, 1, 2, 0, 65535),
        UseOn(2017, 3, 2, 1, 0, 600)},
       {{2017, 3, 1}, {2017, 3, 2}},
       2,
       2,
       1,
       50,
       3,
       725,
       725,
       0,
       UseStart{{2017, 3, 1}, 1, 0},
       UseStart{{2017, 3, 2}, 1, 0},
       0,
       {1440, 10}},
      // A range that ends the day before it starts holds no day: figures of
      // zero, never a division by it.
      {"EmptyRange",
       {UseOn(2017, 3, 1, 22, 0, 1800), Invalid()},
       {{2017, 3, 2}, {2017, 3, 1}},
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       std::nullopt,
       std::nullopt,
       1,
       {}},
  };
}

class StatisticsTest : public ::testing::TestWithParam<StatisticsCase> {};

TEST_P(StatisticsTest, MatchesTheHandComputedFigures) {
  const StatisticsCase& c = GetParam();
  const ProgrammeStatistics s =
      ComputeStatistics(c.uses, Programme::SleepInduction, c.range, kThresholdMinutes,
                        kMidnightSplit);
  EXPECT_EQ(s.daysInRange, c.daysInRange);
  EXPECT_EQ(s.daysWithUse, c.daysWithUse);
  EXPECT_EQ(s.daysAtThreshold, c.daysAtThreshold);
  EXPECT_DOUBLE_EQ(s.percentDaysAtThreshold, c.percent);
  EXPECT_EQ(s.sessions, c.sessions);
  EXPECT_DOUBLE_EQ(s.meanMinutesPerDayUsed, c.mean);
  EXPECT_DOUBLE_EQ(s.medianMinutesPerDayUsed, c.median);
  EXPECT_EQ(s.longestStretchWithoutUse, c.longestWithoutUse);
  EXPECT_EQ(s.firstUse, c.first);
  EXPECT_EQ(s.lastUse, c.last);
  EXPECT_EQ(s.invalidLeftOut, c.invalid);

  std::vector<double> minutes;
  CalendarDate expectedDay = c.range.from;
  // MinutesPerDay must give consecutive dates starting at range.from, checked by stepping
  // expectedDay one day per entry; for an empty range it yields nothing, so minutes stays empty.
  for (const DayMinutes& day : MinutesPerDay(c.uses, Programme::SleepInduction, c.range, kMidnightSplit)) {
    EXPECT_EQ(day.date, expectedDay);
    expectedDay = AddDays(expectedDay, 1);
    minutes.push_back(day.minutes);
  }
  EXPECT_EQ(minutes, c.minutesPerDay);
}

// Each row's name becomes its test name, so names must stay unique and use only letters, digits
// and underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Ranges, StatisticsTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<StatisticsCase>& row) {
                           return std::string(row.param.name);
                         });

TEST(SessionStartsTest, GivesTheDatedStartsInTheRangeInTimeOrder) {
  // Given out of order, with one start after the range, one with no date and one of light therapy;
  // only the three sleep-induction starts inside the range remain, sorted by date and time.
  const std::vector<ArchivedUse> uses = {UseOn(2017, 3, 2, 6, 15, 60),
                                         UseOn(2017, 3, 1, 23, 0, 60),
                                         UseOn(2017, 3, 1, 21, 45, 60),
                                         UseOn(2017, 3, 9, 21, 0, 60),
                                         Invalid(),
                                         UseOn(2017, 3, 1, 20, 0, 60, Programme::LightTherapy)};
  const auto starts =
      SessionStarts(uses, Programme::SleepInduction, {{2017, 3, 1}, {2017, 3, 7}}, kMidnightSplit);
  EXPECT_EQ(starts, (std::vector<UseStart>{
                        {{2017, 3, 1}, 21, 45}, {{2017, 3, 1}, 23, 0}, {{2017, 3, 2}, 6, 15}}));
}

struct RangeCase {
  const char* name;
  RangeChoice choice;
  // Handed to ResolveRange in every row; empty except in the Custom rows.
  std::optional<DateRange> custom;
  std::optional<DateRange> expected;
};

class ResolveRangeTest : public ::testing::TestWithParam<RangeCase> {};

// A device read on 1 March whose last use was on 5 January: the last days end on that use.
TEST_P(ResolveRangeTest, EndsOnTheLastUseOrSpansTheUses) {
  // The newest dated use is light therapy on 5 January, so the end of the range follows it
  // whatever its programme, not the reading date of 1 March.
  const std::vector<ArchivedUse> uses = {UseOn(2016, 11, 20, 22, 0, 60), Invalid(),
                                         UseOn(2017, 1, 5, 22, 0, 60, Programme::LightTherapy)};
  const auto range =
      ResolveRange(GetParam().choice, {2017, 3, 1}, uses, kMidnightSplit, GetParam().custom);
  ASSERT_EQ(range.has_value(), GetParam().expected.has_value());
  if (!range) return;
  EXPECT_EQ(range->from, GetParam().expected->from);
  EXPECT_EQ(range->to, GetParam().expected->to);
}

// Each range counts both ends: 30 December to 5 January is 7 days, 7 December to 5 January is 30,
// and 7 January 2016 to 5 January 2017 is 365, because 2016 has a 29 February.
INSTANTIATE_TEST_SUITE_P(
    Choices, ResolveRangeTest,
    ::testing::Values(RangeCase{"SevenDaysBackOverTheNewYear", RangeChoice::Last7Days, std::nullopt,
                              DateRange{{2016, 12, 30}, {2017, 1, 5}}},
                    RangeCase{"ThirtyDays", RangeChoice::Last30Days, std::nullopt,
                              DateRange{{2016, 12, 7}, {2017, 1, 5}}},
                    RangeCase{"NinetyDays", RangeChoice::Last90Days, std::nullopt,
                              DateRange{{2016, 10, 8}, {2017, 1, 5}}},
                    RangeCase{"AYearBackOverALeapYear", RangeChoice::Last365Days, std::nullopt,
                              DateRange{{2016, 1, 7}, {2017, 1, 5}}},
                    RangeCase{"AllFromTheFirstToTheLastDatedUse", RangeChoice::All, std::nullopt,
                              DateRange{{2016, 11, 20}, {2017, 1, 5}}},
                    RangeCase{"CustomAsGiven", RangeChoice::Custom,
                              DateRange{{2016, 1, 1}, {2016, 1, 1}},
                              DateRange{{2016, 1, 1}, {2016, 1, 1}}},
                    RangeCase{"CustomEndingBeforeItStarts", RangeChoice::Custom,
                              DateRange{{2016, 1, 2}, {2016, 1, 1}}, std::nullopt}),
    [](const ::testing::TestParamInfo<RangeCase>& row) { return std::string(row.param.name); });

TEST(ResolveRangeTest, WithoutADatedUseAllIsNothingAndTheLastDaysEndToday) {
  const std::vector<ArchivedUse> uses = {Invalid()};
  // With no dated use, All has nothing to span, while the last days end on today: 23 February to 1
  // March 2017 is 7 days in a common year.
  EXPECT_FALSE(ResolveRange(RangeChoice::All, {2017, 3, 1}, uses, kMidnightSplit).has_value());
  const auto week = ResolveRange(RangeChoice::Last7Days, {2017, 3, 1}, uses, kMidnightSplit);
  ASSERT_TRUE(week.has_value());
  EXPECT_EQ(week->from, (CalendarDate{2017, 2, 23}));
  EXPECT_EQ(week->to, (CalendarDate{2017, 3, 1}));
}

}  // namespace
}  // namespace ombrel::history
