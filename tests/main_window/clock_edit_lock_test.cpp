// SPDX-License-Identifier: GPL-3.0-or-later
// The clock poll against a user who goes on editing a clock field after the
// typing pause has rewritten it: the focus never left, so no set-focus comes
// again, and the poll must still keep off the new value.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

// Byte 6 of report 0x01 is the month, byte 7 the year within the century.
constexpr std::size_t kClockMonthByte = 6;
constexpr std::size_t kClockYearByte = 7;

struct EditAgainCase {
  const char* name;
  int edit;
  const char* firstTyped;
  // The second edit in the same field, the focus still in it.
  std::function<bool(MemoryWindow&)> editAgain;
  std::size_t clockByte;  // where report 0x01 carries the field
  int expected;
  const char* shownAfterPoll;
};

// Failures name the case, not its bytes.
void PrintTo(const EditAgainCase& c, std::ostream* out) { *out << c.name; }

class ClockEditLock : public AppFixture, public ::testing::WithParamInterface<EditAgainCase> {};

TEST_P(ClockEditLock, ASecondEditInTheFocusedFieldHoldsThePollUntilItIsSent) {
  const EditAgainCase& c = GetParam();
  auto config = SaneOmbrel();
  // Far from any rollover of the month or the year while the test runs.
  config.state.clock = {0, 30, 10, 5, 15, 3, 24, 0};
  StartConnected(config);
  Tick();  // the first poll after connecting

  ASSERT_TRUE(Main().Type(c.edit, c.firstTyped));
  Tick(kTypingCountdownTicks);
  // The rewrite released the lock although the focus is still in the field.
  ASSERT_EQ(Main().focus(), c.edit);
  ASSERT_EQ(main().clockEditing, 0);
  // Half way to the next poll, so it would come before the write.
  Tick(kPollIntervalTicks / 2);
  recorder.Clear();

  ASSERT_TRUE(c.editAgain(Main()));
  for (int tick = 1; recorder.SentWithId(device::kReportClockOut).empty(); ++tick) {
    ASSERT_LE(tick, kTypingCountdownTicks) << "the clock was never written";
    ASSERT_EQ(recorder.Sequence().find("R08"), std::string::npos)
        << "the clock was polled on tick " << tick << " while the user edited it";
    Tick();
  }
  const auto clock = recorder.SentWithId(device::kReportClockOut);
  ASSERT_EQ(clock.size(), 1u);
  EXPECT_EQ(clock[0].at(c.clockByte), c.expected);

  // Once the focus leaves, the poll shows the device holding the new value.
  ASSERT_TRUE(Main().Focus(ids::kAlarmHourEdit));
  Tick(kPollIntervalTicks);
  EXPECT_EQ(Main().GetText(c.edit), c.shownAfterPoll);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClockEditLock,
    ::testing::Values(EditAgainCase{"YearTypedAgain", ids::kYearEdit, "2030",
                                    [](MemoryWindow& w) { return w.Type(ids::kYearEdit, "2031"); },
                                    kClockYearByte, 31, "2031"},
                      EditAgainCase{"YearSpunUp", ids::kYearEdit, "2030",
                                    [](MemoryWindow& w) { return w.ClickSpin(ids::kYearSpin, +1); },
                                    kClockYearByte, 31, "2031"},
                      EditAgainCase{"YearArrowKeyDown", ids::kYearEdit, "2030",
                                    [](MemoryWindow& w) {
                                      return w.PressArrowKey(ids::kYearEdit, ArrowKey::Down);
                                    },
                                    kClockYearByte, 29, "2029"},
                      EditAgainCase{"MonthTypedAgain", ids::kMonthEdit, "7",
                                    [](MemoryWindow& w) { return w.Type(ids::kMonthEdit, "9"); },
                                    kClockMonthByte, 9, "09"},
                      EditAgainCase{"MonthPastedAgain", ids::kMonthEdit, "7",
                                    [](MemoryWindow& w) { return w.Paste(ids::kMonthEdit, "11"); },
                                    kClockMonthByte, 11, "11"},
                      EditAgainCase{
                          "MonthSpunDown", ids::kMonthEdit, "7",
                          [](MemoryWindow& w) { return w.ClickSpin(ids::kMonthSpin, -1); },
                          kClockMonthByte, 6, "06"}),
    [](const ::testing::TestParamInfo<EditAgainCase>& row) { return row.param.name; });

}  // namespace
}  // namespace ombrel::testing
