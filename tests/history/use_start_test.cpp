// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "history/archived_use.h"
#include "history/calendar_date.h"

namespace ombrel::history {
namespace {

struct StartCase {
  const char* name;
  device::MeasurementRecord record;  // hourMinute, monthYear, day, durationSeconds
  // The year is 2000 plus 100 times this value plus the last two digits of monthYear: century 1
  // with 1299 gives 2199, and century 80 gives 10017.
  int clockCentury;
  std::optional<UseStart> start;
  // Given for every row, even with no start, so month 13 still reads "2017-13-05".
  const char* date;  // raw, always
  const char* time;
};

class UseStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(UseStartTest, DatesTheRecordWithTheDeviceCentury) {
  const StartCase& c = GetParam();
  // A field out of range gives no start: month 0 or 13, day 0, 29 February 2023, minute 75, hour
  // 24, or the year 10017.
  EXPECT_EQ(DecodeUseStart(c.record, c.clockCentury), c.start);
  // Fields are split as whole numbers without clamping: 65535 gives 655 and 35, so the texts read
  // "2035-655-255" and "655:35". The extreme centuries give twelve-digit years that do not wrap.
  EXPECT_EQ(RawDateText(c.record, c.clockCentury), c.date);
  EXPECT_EQ(RawTimeText(c.record), c.time);
}

INSTANTIATE_TEST_SUITE_P(
    Records, UseStartTest,
    ::testing::Values(
        StartCase{"Ordinary",
                  {2250, 317, 5, 1800},
                  0,
                  UseStart{{2017, 3, 5}, 22, 50},
                  "2017-03-05",
                  "22:50"},
        StartCase{"NextCentury",
                  {5, 1299, 31, 60},
                  1,
                  UseStart{{2199, 12, 31}, 0, 5},
                  "2199-12-31",
                  "00:05"},
        StartCase{
            "LeapDay", {0, 224, 29, 60}, 0, UseStart{{2024, 2, 29}, 0, 0}, "2024-02-29", "00:00"},
        StartCase{"LeapDayOfACommonYear", {0, 223, 29, 60}, 0, std::nullopt, "2023-02-29", "00:00"},
        StartCase{"MonthZero", {2250, 17, 5, 60}, 0, std::nullopt, "2017-00-05", "22:50"},
        StartCase{"MonthThirteen", {2250, 1317, 5, 60}, 0, std::nullopt, "2017-13-05", "22:50"},
        StartCase{"DayZero", {2250, 317, 0, 60}, 0, std::nullopt, "2017-03-00", "22:50"},
        StartCase{"MinuteSeventyFive", {2275, 317, 5, 60}, 0, std::nullopt, "2017-03-05", "22:75"},
        StartCase{"HourTwentyFour", {2400, 317, 5, 60}, 0, std::nullopt, "2017-03-05", "24:00"},
        StartCase{"LargestFields",
                  {65535, 65535, 255, 65535},
                  0,
                  std::nullopt,
                  "2035-655-255",
                  "655:35"},
        // Centuries no device sends, from an archive written elsewhere: no
        // start, the raw numbers whole, no overflow.
        StartCase{"YearTenThousand", {2250, 317, 5, 60}, 80, std::nullopt, "10017-03-05", "22:50"},
        StartCase{"LargestCentury",
                  {2250, 317, 5, 60},
                  std::numeric_limits<int>::max(),
                  std::nullopt,
                  "214748366717-03-05",
                  "22:50"},
        StartCase{"SmallestCentury",
                  {2250, 317, 5, 60},
                  std::numeric_limits<int>::min(),
                  std::nullopt,
                  "-214748362783-03-05",
                  "22:50"}),
    [](const ::testing::TestParamInfo<StartCase>& row) { return std::string(row.param.name); });

// Only a four-digit year, a two-digit month and day, hyphens and a date that exists pass; a sign,
// a short field, another separator, trailing text or an empty string give nothing.
TEST(IsoDateTest, TakesOnlyRealDatesInTheExactForm) {
  EXPECT_EQ(ParseIsoDate("2024-02-29"), (CalendarDate{2024, 2, 29}));
  for (const char* text : {"2023-02-29", "2024-2-29", "2024-02-29x", "24-02-29", "2024/02/29",
                           "2024-00-10", "2024-+1-10", "-001-01-01", "-999-12-31", "2024--1-10",
                           ""}) {
    EXPECT_FALSE(ParseIsoDate(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace ombrel::history
