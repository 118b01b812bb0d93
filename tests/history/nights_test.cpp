// SPDX-License-Identifier: GPL-3.0-or-later
// Days that run from the day split to the next: a night that crosses midnight
// is one day of use, in the statistics and in the clinic's compliance rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/compliance.h"
#include "history/day_split.h"
#include "history/statistics.h"
#include "history_cases.h"

namespace ombrel::history {
namespace {

constexpr int kNoon = 12 * 60;

// Sleep induction over a week of March 2024, nights crossing midnight:
//   1 Mar 00:30 25 min   (the night of 29 Feb when days split at noon)
//   1 Mar 23:50 40 min
//   3 Mar 00:10 40 min   (the night of 2 Mar)
//   3 Mar 23:50 30 min + 4 Mar 00:20 20 min   (one night, 50 min)
//   5 Mar 11:59 10 min   (a minute before noon: the night of 4 Mar)
//   5 Mar 12:00 15 min   (noon itself: 5 Mar)
//   8 Mar 06:00 45 min   (the night of 7 Mar)
// and a light therapy use that never counts for sleep induction.
std::vector<ArchivedUse> Nights() {
  return {UseOn(2024, 3, 1, 0, 30, 25 * 60),  UseOn(2024, 3, 1, 23, 50, 40 * 60),
          UseOn(2024, 3, 3, 0, 10, 40 * 60),  UseOn(2024, 3, 3, 23, 50, 30 * 60),
          UseOn(2024, 3, 4, 0, 20, 20 * 60),  UseOn(2024, 3, 5, 11, 59, 10 * 60),
          UseOn(2024, 3, 5, 12, 0, 15 * 60),  UseOn(2024, 3, 8, 6, 0, 45 * 60),
          UseOn(2024, 3, 2, 8, 0, 90 * 60, Programme::LightTherapy)};
}

struct NightCase {
  const char* name;
  int split;
  DateRange range;
  // Written out by hand from the list above.
  long daysWithUse;
  long daysAtThreshold;  // 40 minutes
  double percent;
  int sessions;
  double mean;
  double median;
  long longestWithoutUse;
  std::optional<UseStart> first;
  std::optional<UseStart> last;
  std::vector<double> minutesPerDay;
};

class NightsTest : public ::testing::TestWithParam<NightCase> {};

TEST_P(NightsTest, CountEachNightOnceOnTheDayItBegan) {
  const NightCase& c = GetParam();
  const auto uses = Nights();
  const ProgrammeStatistics s =
      ComputeStatistics(uses, Programme::SleepInduction, c.range, 40, c.split);
  EXPECT_EQ(s.daysInRange, 7);
  EXPECT_EQ(s.daysWithUse, c.daysWithUse);
  EXPECT_EQ(s.daysAtThreshold, c.daysAtThreshold);
  EXPECT_DOUBLE_EQ(s.percentDaysAtThreshold, c.percent);
  EXPECT_EQ(s.sessions, c.sessions);
  EXPECT_DOUBLE_EQ(s.meanMinutesPerDayUsed, c.mean);
  EXPECT_DOUBLE_EQ(s.medianMinutesPerDayUsed, c.median);
  EXPECT_EQ(s.longestStretchWithoutUse, c.longestWithoutUse);
  EXPECT_EQ(s.firstUse, c.first);
  EXPECT_EQ(s.lastUse, c.last);
  std::vector<double> minutes;
  for (const DayMinutes& day : MinutesPerDay(uses, Programme::SleepInduction, c.range, c.split)) {
    minutes.push_back(day.minutes);
  }
  EXPECT_EQ(minutes, c.minutesPerDay);
  EXPECT_EQ(SessionStarts(uses, Programme::SleepInduction, c.range, c.split).size(),
            static_cast<std::size_t>(c.sessions));
}

INSTANTIATE_TEST_SUITE_P(
    Splits, NightsTest,
    ::testing::Values(
        NightCase{"SplitAtNoon", kNoon, {{2024, 3, 1}, {2024, 3, 7}}, 6, 4, 400.0 / 7, 7,
                  200.0 / 6, 40, 1, UseStart{{2024, 3, 1}, 23, 50}, UseStart{{2024, 3, 8}, 6, 0},
                  {40, 40, 50, 10, 15, 0, 45}},
        NightCase{"CalendarDays", kMidnightSplit, {{2024, 3, 1}, {2024, 3, 7}}, 4, 2, 200.0 / 7, 7,
                  45, 45, 2, UseStart{{2024, 3, 1}, 0, 30}, UseStart{{2024, 3, 5}, 12, 0},
                  {65, 0, 70, 20, 25, 0, 0}},
        NightCase{"AWeekWithNoUse", kNoon, {{2024, 3, 9}, {2024, 3, 15}}, 0, 0, 0, 0, 0, 0, 7,
                  std::nullopt, std::nullopt, {0, 0, 0, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<NightCase>& row) { return std::string(row.param.name); });

TEST(DaySplitTest, AUseBeforeTheSplitBelongsToTheDayBefore) {
  struct Case {
    UseStart start;
    int split;
    CalendarDate day;
    int afterSplit;
  };
  const Case cases[] = {
      {{{2024, 3, 1}, 11, 59}, kNoon, {2024, 2, 29}, 1439},  // over a leap day
      {{{2024, 3, 1}, 12, 0}, kNoon, {2024, 3, 1}, 0},
      {{{2024, 1, 1}, 0, 10}, kNoon, {2023, 12, 31}, 730},   // over the new year
      {{{2024, 1, 1}, 0, 10}, kMidnightSplit, {2024, 1, 1}, 10},
      {{{2024, 1, 1}, 5, 59}, 6 * 60, {2023, 12, 31}, 1439},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start.hour << ":" << c.start.minute << " split " << c.split);
    EXPECT_EQ(DayOfUse(c.start, c.split), c.day);
    EXPECT_EQ(MinutesAfterSplit(c.start, c.split), c.afterSplit);
    EXPECT_EQ(ClockMinute(c.afterSplit, c.split), c.start.MinuteOfDay());
  }
  EXPECT_EQ(FormatDaySplit(kNoon), "12:00");
  EXPECT_EQ(FormatDaySplit(6 * 60 + 5), "06:05");
  EXPECT_EQ(ParseDaySplit("06:05"), 6 * 60 + 5);
}

// The last days and "all" end on the last night, not on the calendar day of its last start.
TEST(DaySplitTest, RangesEndOnTheLastNight) {
  const auto uses = Nights();
  const auto all = ResolveRange(RangeChoice::All, {2024, 6, 1}, uses, kNoon);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->from, (CalendarDate{2024, 2, 29}));
  EXPECT_EQ(all->to, (CalendarDate{2024, 3, 7}));
  const auto week = ResolveRange(RangeChoice::Last7Days, {2024, 6, 1}, uses, kNoon);
  ASSERT_TRUE(week);
  EXPECT_EQ(week->from, (CalendarDate{2024, 3, 1}));
  EXPECT_EQ(week->to, (CalendarDate{2024, 3, 7}));
}

struct ComplianceCase {
  const char* name;
  ComplianceRule rule;
  CalendarDate today;
  ComplianceVerdict verdict;
  std::optional<DateRange> best;
  long bestDays;
  double bestPercent;
};

class ComplianceTest : public ::testing::TestWithParam<ComplianceCase> {};

// Split at noon the nights give, from 29 February: 25, 40, 40, 50, 10, 15,
// 0, 45 minutes. At 30 minutes: no, yes, yes, yes, no, no, no, yes.
TEST_P(ComplianceTest, BestWindowOfTheFirstDaysAgainstTheRule) {
  const ComplianceCase& c = GetParam();
  const Compliance result =
      EvaluateCompliance(Nights(), Programme::SleepInduction, c.rule, kNoon, c.today);
  EXPECT_EQ(result.verdict, c.verdict);
  ASSERT_TRUE(result.period);
  EXPECT_EQ(result.period->from, (CalendarDate{2024, 2, 29}));
  EXPECT_EQ(result.period->Days(), c.rule.withinDays);
  ASSERT_EQ(result.bestWindow.has_value(), c.best.has_value());
  if (c.best) {
    EXPECT_EQ(result.bestWindow->from, c.best->from);
    EXPECT_EQ(result.bestWindow->to, c.best->to);
  }
  EXPECT_EQ(result.bestDays, c.bestDays);
  EXPECT_DOUBLE_EQ(result.bestPercent, c.bestPercent);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ComplianceTest,
    ::testing::Values(
        // Windows of 4 in 6 days: 3, 3, 2 days at 30 min; the earliest of the best.
        ComplianceCase{"HalfOfFourDaysIsMet", {30, 50, 4, 6}, {2024, 3, 10},
                       ComplianceVerdict::Met, DateRange{{2024, 2, 29}, {2024, 3, 3}}, 3, 75},
        // 80 % of 4 days needs 4.
        ComplianceCase{"FourOfFourIsNotMetOncePast", {30, 80, 4, 6}, {2024, 3, 10},
                       ComplianceVerdict::NotMet, DateRange{{2024, 2, 29}, {2024, 3, 3}}, 3, 75},
        ComplianceCase{"NotYetWhileThePeriodRuns", {30, 80, 4, 6}, {2024, 3, 4},
                       ComplianceVerdict::NotYet, DateRange{{2024, 2, 29}, {2024, 3, 3}}, 3, 75},
        // Windows of 3 in the first 8 days at 45 minutes: only 3 Mar (50) and 7 Mar (45).
        ComplianceCase{"TheUsualRuleOverAShortLoan", {45, 70, 3, 8}, {2024, 6, 1},
                       ComplianceVerdict::NotMet, DateRange{{2024, 3, 1}, {2024, 3, 3}}, 1,
                       100.0 / 3},
        // A window longer than the period is the period.
        ComplianceCase{"WindowCutToThePeriod", {30, 50, 30, 6}, {2024, 6, 1},
                       ComplianceVerdict::Met, DateRange{{2024, 2, 29}, {2024, 3, 5}}, 3, 50}),
    [](const ::testing::TestParamInfo<ComplianceCase>& row) {
      return std::string(row.param.name);
    });

TEST(ComplianceTest, NoUseIsNoVerdict) {
  const std::vector<ArchivedUse> none = {UseOn(2024, 3, 2, 8, 0, 5400, Programme::LightTherapy)};
  const Compliance result =
      EvaluateCompliance(none, Programme::SleepInduction, ComplianceRule{}, kNoon, {2024, 6, 1});
  EXPECT_EQ(result.verdict, ComplianceVerdict::NoUse);
  EXPECT_FALSE(result.period);
  EXPECT_FALSE(result.bestWindow);
}

}  // namespace
}  // namespace ombrel::history
