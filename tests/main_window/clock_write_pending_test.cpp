// SPDX-License-Identifier: GPL-3.0-or-later
// A typed clock edit whose field the user leaves before the typing pause has
// run out: the lock is gone, but the clock poll that falls inside the pause
// must not bring the device's old clock back into the record, or the write
// would send the old value.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

struct LeftEarlyCase {
  const char* name;
  int edit;
  const char* typed;  // empty: the field is emptied
  std::uint8_t reportId;
  std::size_t reportByte;
  int expected;
  const char* shown;  // what the field holds from the focus leaving to the end
  bool clockField;
};

void PrintTo(const LeftEarlyCase& c, std::ostream* out) { *out << c.name; }

class ClockWritePending : public AppFixture, public ::testing::WithParamInterface<LeftEarlyCase> {};

TEST_P(ClockWritePending, AnEditLeftBeforeThePauseEndsIsWrittenAsTypedAndThenFollowsTheDevice) {
  const LeftEarlyCase& c = GetParam();
  auto config = SaneOmbrel();
  // 10:30:00 on 15 March 2024, far from any rollover while the test runs.
  config.state.clock = {0, 30, 10, 5, 15, 3, 24, 0};
  StartConnected(config);
  Tick();  // the first poll after connecting; the next comes 40 ticks later
  Tick(10);

  if (*c.typed == '\0') {
    ASSERT_TRUE(Main().Clear(c.edit));
  } else {
    ASSERT_TRUE(Main().Type(c.edit, c.typed));
  }
  // The focus leaves at once: the clock lock is released, the write still waits.
  ASSERT_TRUE(Main().Focus(ids::kAlarmHourEdit));
  ASSERT_EQ(main().clockEditing, 0);
  ASSERT_EQ(Main().GetText(c.edit), c.shown);
  recorder.Clear();

  bool polledBeforeTheWrite = false;
  for (int tick = 1; recorder.SentWithId(c.reportId).empty(); ++tick) {
    ASSERT_LE(tick, kTypingCountdownTicks + 2) << "the edit was never written";
    Tick();
    if (!recorder.SentWithId(c.reportId).empty()) break;
    polledBeforeTheWrite = polledBeforeTheWrite ||
                           recorder.Sequence().find("R08") != std::string::npos;
    ASSERT_EQ(Main().GetText(c.edit), c.shown) << "overwritten on tick " << tick;
  }
  const auto written = recorder.SentWithId(c.reportId);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].at(c.reportByte), c.expected);
  // The clock poll keeps off a pending clock edit only; the alarm is not polled.
  EXPECT_EQ(polledBeforeTheWrite, !c.clockField);

  // Once written, the poll follows the device, which now holds the edit.
  recorder.Clear();
  Tick(kPollIntervalTicks);
  EXPECT_NE(recorder.Sequence().find("R08"), std::string::npos);
  EXPECT_EQ(Main().GetText(c.edit), c.shown);
}

// Report 0x01: byte 2 the minute, 3 the hour, 5 the day, 7 the year in the
// century; report 0x02: byte 1 the century; report 0x03: byte 2 the minute.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClockWritePending,
    ::testing::Values(
        LeftEarlyCase{"MinuteEmptied", ids::kMinuteEdit, "", device::kReportClockOut, 2, 0, "00",
                      true},
        LeftEarlyCase{"MinuteTyped", ids::kMinuteEdit, "45", device::kReportClockOut, 2, 45, "45",
                      true},
        LeftEarlyCase{"HourTyped", ids::kHourEdit, "7", device::kReportClockOut, 3, 7, "07", true},
        LeftEarlyCase{"DayTyped", ids::kDayEdit, "28", device::kReportClockOut, 5, 28, "28", true},
        LeftEarlyCase{"YearTyped", ids::kYearEdit, "2031", device::kReportClockOut, 7, 31, "2031",
                      true},
        LeftEarlyCase{"YearOfTheNextCentury", ids::kYearEdit, "2131", device::kReportCenturyOut, 1,
                      1, "2131", true},
        LeftEarlyCase{"AlarmMinuteTyped", ids::kAlarmMinuteEdit, "45", device::kReportAlarmOut, 2,
                      45, "45", false}),
    [](const ::testing::TestParamInfo<LeftEarlyCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ombrel::testing
