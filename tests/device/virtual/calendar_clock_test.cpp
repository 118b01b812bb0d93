// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/virtual/calendar_clock.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrel::device {
namespace {

// Seconds in one day, 86400, used to step the calendar by whole days.
constexpr std::uint64_t kDay = 24 * 60 * 60;

// name becomes the test-name suffix through the lambda at the end of the suite. start and expected
// use the field order in the comment above the table.
struct RollCase {
  std::string name;
  CalendarTime start;
  std::uint64_t seconds;
  CalendarTime expected;
};

class CalendarRollTest : public ::testing::TestWithParam<RollCase> {};

// AdvanceCalendar changes the time in place, and every field is compared. The rows show a few
// rules. Weekday 6 rolls to 0 at midnight. 366 days move weekday 1 to 3, because 366 mod 7 is 2. A
// second stored as 75 becomes 16 one tick later, carrying one minute. With zero seconds, even
// out-of-range bytes stay as written.
TEST_P(CalendarRollTest, Advances) {
  CalendarTime time = GetParam().start;
  AdvanceCalendar(time, GetParam().seconds);
  EXPECT_EQ(time, GetParam().expected);
}

// Fields: second, minute, hour, weekday, day, month, year, century.
INSTANTIATE_TEST_SUITE_P(
    Rollovers, CalendarRollTest,
    ::testing::Values(
        RollCase{
            "SecondIntoMinute", {59, 30, 10, 5, 15, 3, 24, 0}, 1, {0, 31, 10, 5, 15, 3, 24, 0}},
        RollCase{"MidnightSaturdayToSunday",
                 {59, 59, 23, 6, 16, 3, 24, 0},
                 1,
                 {0, 0, 0, 0, 17, 3, 24, 0}},
        RollCase{"ThirtyDayMonth", {59, 59, 23, 2, 30, 4, 24, 0}, 1, {0, 0, 0, 3, 1, 5, 24, 0}},
        RollCase{
            "LeapFebruary2024", {0, 0, 12, 3, 28, 2, 24, 0}, kDay, {0, 0, 12, 4, 29, 2, 24, 0}},
        RollCase{
            "CommonFebruary2023", {0, 0, 12, 2, 28, 2, 23, 0}, kDay, {0, 0, 12, 3, 1, 3, 23, 0}},
        RollCase{"Year2000IsLeap", {0, 0, 0, 1, 28, 2, 0, 0}, kDay, {0, 0, 0, 2, 29, 2, 0, 0}},
        RollCase{"Year2100IsNot", {0, 0, 0, 0, 28, 2, 0, 1}, kDay, {0, 0, 0, 1, 1, 3, 0, 1}},
        RollCase{
            "YearRollsIntoCentury", {59, 59, 23, 4, 31, 12, 99, 0}, 1, {0, 0, 0, 5, 1, 1, 0, 1}},
        RollCase{"WholeLeapYear", {0, 0, 0, 1, 1, 1, 24, 0}, 366 * kDay, {0, 0, 0, 3, 1, 1, 25, 0}},
        RollCase{"OutOfRangeSecondCarriesAtTheNextTick",
                 {75, 0, 0, 0, 1, 1, 17, 0},
                 1,
                 {16, 1, 0, 0, 1, 1, 17, 0}},
        RollCase{"OutOfRangeMonthEndsItsYear",
                 {59, 59, 23, 0, 31, 13, 17, 0},
                 1,
                 {0, 0, 0, 1, 1, 1, 18, 0}},
        RollCase{"NoTickLeavesWrittenBytesAlone",
                 {75, 61, 25, 9, 40, 13, 120, 0},
                 0,
                 {75, 61, 25, 9, 40, 13, 120, 0}}),
    [](const auto& row) { return row.param.name; });

// DaysInMonth takes a full year, unlike the two-digit year plus century in CalendarTime. 2100 is
// divisible by 100 but not 400, so it is common; 2400 is divisible by 400, so it is leap. Month 0
// is expected to give 31.
TEST(CalendarMonthLength, FollowsTheGregorianRules) {
  EXPECT_EQ(DaysInMonth(2, 2024), 29);
  EXPECT_EQ(DaysInMonth(2, 2023), 28);
  EXPECT_EQ(DaysInMonth(2, 2100), 28);
  EXPECT_EQ(DaysInMonth(2, 2400), 29);
  EXPECT_EQ(DaysInMonth(11, 2023), 30);
  EXPECT_EQ(DaysInMonth(12, 2023), 31);
  EXPECT_EQ(DaysInMonth(0, 2023), 31);
}

}  // namespace
}  // namespace ombrel::device
