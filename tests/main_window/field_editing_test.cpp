// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm and clock fields: spin steps, typed entry, leaving a field, and
// the debounced writes and redisplays they lead to on timer 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

// Drives the main window's alarm and clock fields against a simulated device and checks both the
// record the window keeps and the reports it sends. A spin click stores the stepped value at once
// and restarts a short countdown; a typed value is stored bounded to its range and restarts the
// typing countdown, which runs sixty ticks. The write waits on the pending flags until the
// countdown runs out on a timer tick. The recorder logs each report as W or R with its id, so "W01
// W02 R08 R09" is the clock write followed by a poll. Focus in a clock field, or an open weekday
// list, holds the forty-tick clock poll through clockEditing.
class FieldEditing : public AppFixture {};

// One row per spin step; field points into DeviceRecord, so one table covers clock and alarm
// fields alike.
struct SpinCase {
  int spin;
  int edit;
  int startValue;  // set in the edit before the step
  int delta;
  std::uint8_t device::DeviceRecord::*field;
  int stored;
  const char* shownAfterSpin;
};

// Each row sets the edit and the spin to startValue, clicks once and expects the value to wrap to
// the other end of the range without carrying into the next field: minute 59 up gives 0 and leaves
// the hour alone, day 31 up gives 1 and leaves the month. The second row from 4 is a plain step, 4
// to 5.
TEST_F(FieldEditing, SpinStepsWrapWithoutCarry) {
  StartConnected();
  using R = device::DeviceRecord;
  const SpinCase cases[] = {
      {ids::kMinuteSpin, ids::kMinuteEdit, 59, +1, &R::clockMinute, 0, "0"},
      {ids::kMinuteSpin, ids::kMinuteEdit, 0, -1, &R::clockMinute, 59, "59"},
      {ids::kHourSpin, ids::kHourEdit, 23, +1, &R::clockHour, 0, "0"},
      {ids::kAlarmHourSpin, ids::kAlarmHourEdit, 0, -1, &R::alarmHour, 23, "23"},
      {ids::kAlarmMinuteSpin, ids::kAlarmMinuteEdit, 59, +1, &R::alarmMinute, 0, "0"},
      {ids::kDaySpin, ids::kDayEdit, 31, +1, &R::clockDay, 1, "1"},
      {ids::kDaySpin, ids::kDayEdit, 1, -1, &R::clockDay, 31, "31"},
      {ids::kMonthSpin, ids::kMonthEdit, 12, +1, &R::clockMonth, 1, "1"},
      {ids::kMonthSpin, ids::kMonthEdit, 1, -1, &R::clockMonth, 12, "12"},
      {ids::kSecondSpin, ids::kSecondEdit, 4, +1, &R::clockSecond, 5, "5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spin);
    SCOPED_TRACE(c.startValue);
    const auto monthBefore = record().clockMonth;
    const auto yearBefore = record().clockYear;
    const auto hourBefore = record().clockHour;
    record().*c.field = 77;  // a value no step gives, so the store shows
    Main().SetText(c.edit, std::to_string(c.startValue));
    Main().SetPos(c.spin, c.startValue);
    ASSERT_TRUE(Main().ClickSpin(c.spin, c.delta));
    EXPECT_EQ(record().*c.field, c.stored);
    // The spin writes its new position as a plain integer after the handler.
    EXPECT_EQ(Main().GetText(c.edit), c.shownAfterSpin);
    // Only the month spin may change the month.
    if (c.spin != ids::kMonthSpin) {
      EXPECT_EQ(record().clockMonth, monthBefore);
    }
    EXPECT_EQ(record().clockYear, yearBefore);
    // The hour is checked only for the minute spin; the hour rows change it themselves.
    if (c.spin == ids::kMinuteSpin) {
      EXPECT_EQ(record().clockHour, hourBefore);
    }
    // Each step restarts the spin countdown at its full length.
    EXPECT_EQ(main().spinCountdown, kSpinCountdownTicks);
  }
  // The table holds alarm rows and clock rows, so both writes are left pending.
  EXPECT_EQ(main().alarmWritePending, 1);
  EXPECT_EQ(main().clockWritePending, 1);
}

// The year spin spans 2000 to 2399 and stores century and year apart: 2399 up wraps to 2000 (0,
// 0), 2000 down wraps to 2399 (3, 99), and 2099 up is a plain step to 2100 (1, 0).
TEST_F(FieldEditing, YearSpinSplitsIntoCenturyAndYear) {
  StartConnected();
  const struct {
    int from, delta, century, year;
  } cases[] = {{2399, +1, 0, 0}, {2000, -1, 3, 99}, {2099, +1, 1, 0}, {2024, -1, 0, 23}};
  for (const auto& c : cases) {
    Main().SetText(ids::kYearEdit, std::to_string(c.from));
    Main().SetPos(ids::kYearSpin, c.from);
    ASSERT_TRUE(Main().ClickSpin(ids::kYearSpin, c.delta));
    EXPECT_EQ(record().clockCentury, c.century) << c.from;
    EXPECT_EQ(record().clockYear, c.year) << c.from;
    // The text is rebuilt from the record, e.g. century 1, year 0 gives (1 + 20) * 100 + 0 = 2100.
    EXPECT_EQ(Main().GetText(ids::kYearEdit), std::to_string((c.century + 20) * 100 + c.year));
  }
}

// The record takes the bounded value while the edit keeps what was typed: "75" stores 59 but still
// shows "75", "0" in the day stores 1, and an empty field stores its lower bound, 0 for the hour,
// 1 for the month.
TEST_F(FieldEditing, TypedValuesAreBoundedAndTheEditKeepsTheText) {
  StartConnected();
  ASSERT_TRUE(Main().Type(ids::kMinuteEdit, "75"));
  EXPECT_EQ(record().clockMinute, 59);
  EXPECT_EQ(Main().GetText(ids::kMinuteEdit), "75");
  ASSERT_TRUE(Main().Type(ids::kDayEdit, "0"));
  EXPECT_EQ(record().clockDay, 1);
  ASSERT_TRUE(Main().Clear(ids::kHourEdit));
  EXPECT_EQ(record().clockHour, 0);
  ASSERT_TRUE(Main().Clear(ids::kMonthEdit));
  EXPECT_EQ(record().clockMonth, 1);
  // Leaving the month rewrites it from the record.
  ASSERT_TRUE(Main().Focus(ids::kDayEdit));
  EXPECT_EQ(Main().GetText(ids::kMonthEdit), "01");
}

// Each Type is parsed whole, so a year below 2000 such as "2" or "1999" stores 2000 (0, 0), "2500"
// stores 2399 (3, 99), and "2150" stores century 1, year 50.
TEST_F(FieldEditing, TypedYearsPassThroughTheBoundOnTheWay) {
  StartConnected();
  const struct {
    const char* text;
    int century, year;
  } cases[] = {{"2", 0, 0}, {"2024", 0, 24}, {"2500", 3, 99}, {"1999", 0, 0}, {"2150", 1, 50}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Main().Type(ids::kYearEdit, c.text));
    EXPECT_EQ(record().clockCentury, c.century) << c.text;
    EXPECT_EQ(record().clockYear, c.year) << c.text;
  }
}

// After one keystroke the window stays silent for fifty-nine ticks, then on the sixtieth writes
// both clock reports and polls at once.
TEST_F(FieldEditing, AKeystrokeThenSilenceWritesTheClockOnTheSixtiethTick) {
  StartConnected();
  Tick();  // the first poll after connecting
  recorder.Clear();
  ASSERT_TRUE(Main().Type(ids::kHourEdit, "7"));
  for (int tick = 1; tick < 60; ++tick) {
    Tick();
    ASSERT_EQ(recorder.Sequence(), "") << "tick " << tick;
  }
  EXPECT_EQ(Main().GetText(ids::kHourEdit), "7");
  Tick();
  EXPECT_EQ(recorder.Sequence(), "W01 W02 R08 R09");
  EXPECT_EQ(recorder.Sent()[0].at(3), 7);  // byte 3: the hour
  // The write redisplays the field in two digits, replacing the typed "7".
  EXPECT_EQ(Main().GetText(ids::kHourEdit), "07");
  // The redisplay released the poll lock, so the same tick polls again.
  EXPECT_EQ(main().clockEditing, 0);
}

// Each keystroke thirty ticks after the last restarts the countdown, so the write comes sixty
// ticks after "123" and sends it bounded to 59 in byte 2.
TEST_F(FieldEditing, KeystrokesEveryThirtyTicksHoldTheWriteBack) {
  StartConnected();
  Tick();
  recorder.Clear();
  ASSERT_TRUE(Main().Type(ids::kAlarmMinuteEdit, "1"));
  for (const char* more : {"12", "123"}) {
    Tick(30);
    ASSERT_TRUE(recorder.SentWithId(device::kReportAlarmOut).empty());
    Main().Type(ids::kAlarmMinuteEdit, more);
  }
  Tick(59);
  EXPECT_TRUE(recorder.SentWithId(device::kReportAlarmOut).empty());
  Tick();
  ASSERT_EQ(recorder.SentWithId(device::kReportAlarmOut).size(), 1u);
  EXPECT_EQ(recorder.SentWithId(device::kReportAlarmOut)[0].at(2), 59);
}

// A keystroke ten ticks after a spin step puts the write sixty ticks after the keystroke, not
// thirty-five after the step, and one alarm report carries both: minute 11 from the step and hour
// 6 from the typing.
TEST_F(FieldEditing, ASpinStepThenAKeystrokeWaitsForTheKeystroke) {
  StartConnected();
  Tick();
  recorder.Clear();
  Main().SetPos(ids::kAlarmMinuteSpin, 10);
  ASSERT_TRUE(Main().ClickSpin(ids::kAlarmMinuteSpin, +1));
  Tick(10);
  ASSERT_TRUE(Main().Type(ids::kAlarmHourEdit, "6"));
  Tick(59);
  EXPECT_TRUE(recorder.SentWithId(device::kReportAlarmOut).empty());
  Tick();
  const auto alarm = recorder.SentWithId(device::kReportAlarmOut);
  ASSERT_EQ(alarm.size(), 1u);
  EXPECT_EQ(alarm[0].at(2), 11);
  EXPECT_EQ(alarm[0].at(3), 6);
}

// A spin step alone is sent on the thirty-fifth tick and only once: a hundred more ticks send
// nothing, so the pending flag is cleared by the send.
TEST_F(FieldEditing, ASpinStepAloneIsSentOnceAfterThirtyFiveTicks) {
  StartConnected();
  Tick();
  recorder.Clear();
  Main().SetPos(ids::kAlarmMinuteSpin, 30);
  ASSERT_TRUE(Main().ClickSpin(ids::kAlarmMinuteSpin, +1));
  Tick(34);
  EXPECT_TRUE(recorder.SentWithId(device::kReportAlarmOut).empty());
  Tick();
  EXPECT_EQ(recorder.SentWithId(device::kReportAlarmOut).size(), 1u);
  Tick(100);
  EXPECT_EQ(recorder.SentWithId(device::kReportAlarmOut).size(), 1u);
}

// With both pending, the clock reports 1 and 2 go on the sixtieth tick and the alarm report 3 two
// ticks later, never in the same tick.
TEST_F(FieldEditing, PendingClockAndAlarmGoClockFirstAlarmTwoTicksLater) {
  StartConnected();
  Tick();
  ASSERT_TRUE(Main().Type(ids::kAlarmHourEdit, "6"));
  ASSERT_TRUE(Main().Type(ids::kMinuteEdit, "4"));
  Tick(59);
  recorder.Clear();
  Tick();
  EXPECT_EQ(recorder.SentIds(), (std::vector<std::uint8_t>{1, 2}));
  Tick();
  EXPECT_EQ(recorder.SentIds(), (std::vector<std::uint8_t>{1, 2}));
  Tick();
  EXPECT_EQ(recorder.SentIds(), (std::vector<std::uint8_t>{1, 2, 3}));
}

// Focus in the seconds field holds the poll for a hundred ticks.
TEST_F(FieldEditing, FocusInAClockFieldHoldsThePollUntilItLeaves) {
  StartConnected();
  Tick();
  ASSERT_TRUE(Main().Focus(ids::kSecondEdit));
  recorder.Clear();
  Tick(100);
  EXPECT_EQ(recorder.Sequence(), "");
  // Moving between clock fields keeps the lock: kill-focus, then set-focus.
  ASSERT_TRUE(Main().Focus(ids::kMinuteEdit));
  Tick(50);
  EXPECT_EQ(recorder.Sequence(), "");
  // Leaving for an alarm field releases it: the next tick polls.
  ASSERT_TRUE(Main().Focus(ids::kAlarmHourEdit));
  Tick();
  EXPECT_EQ(recorder.Sequence(), "R08 R09");
}

// Opening and closing the list without a choice keeps the lock; choosing a day releases it, and
// the next tick polls.
TEST_F(FieldEditing, TheWeekdayDropDownHoldsThePollUntilADayIsChosen) {
  StartConnected();
  Tick();
  ASSERT_TRUE(Main().DropDown(ids::kWeekdayList));
  ASSERT_TRUE(Main().CloseUp(ids::kWeekdayList));
  recorder.Clear();
  Tick(100);
  EXPECT_EQ(recorder.Sequence(), "");
  ASSERT_TRUE(Main().Choose(ids::kWeekdayList, 2));
  EXPECT_EQ(main().clockEditing, 0);
  recorder.Clear();
  Tick();
  EXPECT_EQ(recorder.Sequence(), "R08 R09");
}

// The device starts at 09:30:10; five hundred ticks are five device seconds, yet the report sends
// the seconds read before the list opened, 10, with the chosen weekday 2 in byte 4.
TEST_F(FieldEditing, AWeekdayChosenFromAListHeldOpenSendsTheClockReadBeforeItOpened) {
  auto config = SaneOmbrel();
  config.state.clock = {10, 30, 9, 5, 15, 3, 24, 0};
  StartConnected(config);
  Tick();
  ASSERT_EQ(Main().GetText(ids::kSecondEdit), "10");
  ASSERT_TRUE(Main().DropDown(ids::kWeekdayList));
  Tick(500);  // the device's clock runs on five seconds
  recorder.Clear();
  ASSERT_TRUE(Main().Choose(ids::kWeekdayList, 2));
  const auto clock = recorder.SentWithId(device::kReportClockOut);
  ASSERT_EQ(clock.size(), 1u);
  EXPECT_EQ(std::vector<std::uint8_t>(clock[0].bytes.begin(), clock[0].bytes.begin() + 8),
            (std::vector<std::uint8_t>{0x01, 10, 30, 9, 2, 15, 3, 24}));
}

// 23:59:58 on 31 December of year 99 in century 0, shown as 2099; thirty-nine quiet ticks, then a
// poll on the fortieth.
TEST_F(FieldEditing, TheClockFollowsTheDeviceEveryFortyTicks) {
  auto config = SaneOmbrel();
  config.state.clock = {58, 59, 23, 6, 31, 12, 99, 0};
  StartConnected(config);
  Tick();
  EXPECT_EQ(Main().GetText(ids::kSecondEdit), "58");
  recorder.Clear();
  Tick(39);
  EXPECT_EQ(recorder.Sequence(), "");
  Tick();
  EXPECT_EQ(recorder.Sequence(), "R08 R09");
  Tick(400);
  // Four seconds later the device has rolled into 2100.
  EXPECT_EQ(Main().GetText(ids::kYearEdit), "2100");
  EXPECT_EQ(Main().GetText(ids::kMonthEdit), "01");
  EXPECT_EQ(Main().GetText(ids::kHourEdit), "00");
}

// Disconnected, the step is stored but nothing is sent. Choosing the device connects and reloads
// the record, so the alarm report, sent on the second tick, carries the device's own 42 rather
// than the step's 1.
TEST_F(FieldEditing, StepsWhileDisconnectedWaitAndTheDeviceGetsItsOwnValuesBack) {
  auto config = SaneOmbrel();
  config.state.alarm.minute = 42;
  StartWith(config);
  Main().SetPos(ids::kAlarmMinuteSpin, 0);
  ASSERT_TRUE(Main().ClickSpin(ids::kAlarmMinuteSpin, +1));
  EXPECT_EQ(record().alarmMinute, 1);
  Tick(100);
  EXPECT_EQ(recorder.Sequence(), "");
  ASSERT_TRUE(Main().Choose(ids::kDeviceList, 0));
  recorder.Clear();
  Tick();
  EXPECT_TRUE(recorder.SentWithId(device::kReportAlarmOut).empty());
  Tick();
  const auto alarm = recorder.SentWithId(device::kReportAlarmOut);
  ASSERT_EQ(alarm.size(), 1u);
  EXPECT_EQ(alarm[0].at(2), 42);
}

// An emptied alarm minute makes the spin show the integer message, keep the focus and still step
// and schedule the write.
TEST_F(FieldEditing, AStepWithAnEmptyCheckedEditShowsTheMessageAndStillSteps) {
  StartConnected();
  // The focus stays in the emptied alarm minute, so no kill-focus refills it.
  Main().SetPos(ids::kAlarmMinuteSpin, 5);
  ASSERT_TRUE(Main().Clear(ids::kAlarmMinuteEdit));
  ASSERT_TRUE(Main().ClickSpin(ids::kAlarmMinuteSpin, +1));
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Enter an integer."}));
  EXPECT_EQ(Main().focus(), ids::kAlarmMinuteEdit);
  EXPECT_EQ(main().spinCountdown, kSpinCountdownTicks);
  EXPECT_EQ(main().alarmWritePending, 1);
}

}  // namespace
}  // namespace ombrel::testing
