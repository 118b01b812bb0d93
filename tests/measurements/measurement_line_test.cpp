// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/measurement_line.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrel::measurements {
namespace {

struct LineCase {
  const char* name;
  int lineNumber;
  device::MeasurementRecord record;  // hourMinute, monthYear, day, durationSeconds
  const char* line;
};

class MeasurementLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(MeasurementLineTest, FormatsTheRecordAsItComes) {
  const LineCase& c = GetParam();
  EXPECT_EQ(FormatMeasurementLine(c.lineNumber, c.record), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MeasurementLineTest,
    ::testing::Values(
        LineCase{"FirstLine", 1, {2250, 317, 5, 1800}, "1. 05/03/17 - 22:50 - 30mn 00s"},
        LineCase{"TenthLineHasNoLeadingZero",
                 10,
                 {2250, 317, 5, 1800},
                 "10. 05/03/17 - 22:50 - 30mn 00s"},
        LineCase{"LongUseShowsMinutesWithinTheHour",
                 1,
                 {2250, 317, 5, 3725},
                 "1. 05/03/17 - 22:50 - 02mn 05s"},
        LineCase{"LargestDurationWrapsAsAByteThenWithinTheHour",
                 1,
                 {2250, 317, 5, 65535},
                 "1. 05/03/17 - 22:50 - 08mn 15s"},
        LineCase{"LastSecondOfTheHour", 1, {2250, 317, 5, 3599}, "1. 05/03/17 - 22:50 - 59mn 59s"},
        LineCase{
            "AWholeHourShowsNoMinutes", 1, {2250, 317, 5, 3600}, "1. 05/03/17 - 22:50 - 00mn 00s"},
        LineCase{"LargestTimeShowsThreeDigitHour",
                 1,
                 {65535, 317, 5, 1800},
                 "1. 05/03/17 - 143:35 - 30mn 00s"},
        LineCase{"DayZeroAndEarlyMorning", 2, {5, 1205, 0, 59}, "2. 00/12/05 - 00:05 - 00mn 59s"}),
    [](const ::testing::TestParamInfo<LineCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ombrel::measurements
