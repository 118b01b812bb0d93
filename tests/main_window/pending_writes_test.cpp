// SPDX-License-Identifier: GPL-3.0-or-later
// Deferred writes still counting down when the user ends the program or
// disconnects: the last edit reaches the device first. A device that was
// removed gets nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// 10:30:00 on Friday 15 March 2024; alarm 07:30, on, dawn off; light
// intensity from 10 % to 80 % (one less on the wire).
device::VirtualDeviceConfig BenchOmbrel() {
  auto config = SaneOmbrel();
  config.state.clock = {0, 30, 10, 5, 15, 3, 24, 0};
  config.state.alarm = {0, 30, 7, 1, 1, 0x80, 0};
  config.state.settings.intensityMaxByte = 79;
  config.state.settings.intensityMinByte = 9;
  return config;
}

// Reports as the device receives them after the user typed minute 4 and
// alarm hour 6.
const Bytes kClockWithMinute4{0x01, 0, 4, 10, 5, 15, 3, 24};
const Bytes kCentury2000{0x02, 0, 0, 0, 0, 0, 0, 0};
const Bytes kAlarmAt0630{0x03, 0, 30, 6, 1, 1, 0x80, 0};

class PendingWrites : public AppFixture {
 protected:
  // Alarm first, so the order sent is the schedulers' and not the user's.
  void TypeAlarmHourAndMinute() {
    ASSERT_TRUE(Main().Type(ids::kAlarmHourEdit, "6"));
    ASSERT_TRUE(Main().Type(ids::kMinuteEdit, "4"));
    recorder.Clear();
  }

  std::vector<Bytes> SentBytes() const {
    std::vector<Bytes> sent;
    for (const auto& exchange : recorder.Sent()) {
      EXPECT_EQ(exchange.status, device::kHidSuccess);
      sent.push_back(exchange.bytes);
    }
    return sent;
  }

  bool MainDialogShown() { return windows.WindowOf(main()) != nullptr; }
};

struct EndingCase {
  const char* name;
  std::function<bool(MemoryWindow&)> end;
};

// Failures name the case, not its bytes.
void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class EndingWithWritesPending : public PendingWrites,
                                public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingWithWritesPending, SendsThemAtOnceInTheSchedulersOrderThenCloses) {
  StartConnected(BenchOmbrel());
  Tick();
  TypeAlarmHourAndMinute();
  const device::HidDevice handle = main().deviceHandle;

  ASSERT_TRUE(GetParam().end(Main()));
  EXPECT_FALSE(MainDialogShown());
  EXPECT_EQ(SentBytes(), (std::vector<Bytes>{kClockWithMinute4, kCentury2000, kAlarmAt0630}));
  EXPECT_FALSE(virtualLibrary.IsOpened(handle));
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EndingWithWritesPending,
    ::testing::Values(EndingCase{"Enter", [](MemoryWindow& w) { return w.PressEnter(); }},
                      EndingCase{"Escape", [](MemoryWindow& w) { return w.PressEscape(); }},
                      EndingCase{"CloseBox", [](MemoryWindow& w) { return w.CloseBox(); }}),
    [](const ::testing::TestParamInfo<EndingCase>& row) { return row.param.name; });

TEST_F(PendingWrites, TheParametersLevelsGoTooClockAlarmLedThenSettings) {
  StartConnected(BenchOmbrel());
  ASSERT_NE(Open(ids::kCmdParameters, app.parametersDialog), nullptr);
  MemoryWindow& parameters = *windows.WindowOf(app.parametersDialog);
  ASSERT_TRUE(parameters.Type(ids::kIntensityMinEdit, "20"));
  // The colour edits take typing while the LED test is on.
  ASSERT_TRUE(parameters.Click(ids::kLedTestCheck));
  ASSERT_TRUE(parameters.Type(ids::kRedEdit, "300"));
  ASSERT_TRUE(parameters.PressEscape());
  TypeAlarmHourAndMinute();

  ASSERT_TRUE(Main().CloseBox());
  const auto sent = recorder.Sent();
  ASSERT_EQ(recorder.Sequence(), "W01 W02 W03 W06 W04");
  EXPECT_EQ(sent[2].bytes, kAlarmAt0630);
  EXPECT_EQ(sent[3].at(3), 0x01);  // red 300, high byte
  EXPECT_EQ(sent[3].at(4), 0x2C);  // and low byte
  EXPECT_EQ(sent[4].at(7), 19);    // the minimum intensity 20 %, one less on the wire
}

TEST_F(PendingWrites, EnterRefusedByTheDataCheckSendsNothingAndTheTimerStillWrites) {
  StartConnected(BenchOmbrel());
  Tick();
  ASSERT_TRUE(Main().Type(ids::kAlarmHourEdit, "6"));
  ASSERT_TRUE(Main().Clear(ids::kMinuteEdit));
  recorder.Clear();

  ASSERT_TRUE(Main().PressEnter());
  EXPECT_TRUE(MainDialogShown());
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Enter an integer."}));
  EXPECT_TRUE(recorder.Sent().empty());
  Tick(kTypingCountdownTicks + 2);
  EXPECT_EQ(recorder.SentIds(), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(PendingWrites, EndingWhileDisconnectedSendsNothing) {
  StartWith(BenchOmbrel());
  ASSERT_TRUE(Main().ClickSpin(ids::kAlarmMinuteSpin, +1));
  ASSERT_EQ(main().alarmWritePending, 1);
  recorder.Clear();

  ASSERT_TRUE(Main().PressEscape());
  EXPECT_FALSE(MainDialogShown());
  EXPECT_TRUE(recorder.Sent().empty());
}

struct DisconnectCase {
  const char* name;
  std::function<bool(MemoryWindow&)> disconnect;
  std::function<bool(MemoryWindow&)> reconnect;
};

// Failures name the case, not its bytes.
void PrintTo(const DisconnectCase& c, std::ostream* out) { *out << c.name; }

class DisconnectingWithWritesPending : public PendingWrites,
                                       public ::testing::WithParamInterface<DisconnectCase> {};

TEST_P(DisconnectingWithWritesPending, SendsThemBeforeClosingAndNotAgainAfterReconnecting) {
  StartConnected(BenchOmbrel());
  Tick();
  TypeAlarmHourAndMinute();
  const device::HidDevice handle = main().deviceHandle;

  ASSERT_TRUE(GetParam().disconnect(Main()));
  ASSERT_EQ(main().connected, 0);
  EXPECT_FALSE(virtualLibrary.IsOpened(handle));
  EXPECT_EQ(SentBytes(), (std::vector<Bytes>{kClockWithMinute4, kCentury2000, kAlarmAt0630}));

  ASSERT_TRUE(GetParam().reconnect(Main()));
  ASSERT_EQ(main().connected, 1);
  // The device kept what was sent, and nothing is left to send.
  EXPECT_EQ(Main().GetText(ids::kAlarmHourEdit), "06");
  recorder.Clear();
  Tick(kTypingCountdownTicks + 2);
  EXPECT_TRUE(recorder.Sent().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Disconnections, DisconnectingWithWritesPending,
    ::testing::Values(DisconnectCase{"ConnectButton",
                                     [](MemoryWindow& w) { return w.Click(ids::kConnectButton); },
                                     [](MemoryWindow& w) { return w.Click(ids::kConnectButton); }},
                      DisconnectCase{"DeviceList",
                                     [](MemoryWindow& w) { return w.DropDown(ids::kDeviceList); },
                                     [](MemoryWindow& w) { return w.CloseUp(ids::kDeviceList); }}),
    [](const ::testing::TestParamInfo<DisconnectCase>& row) { return row.param.name; });

TEST_F(PendingWrites, ARemovedDeviceIsSentNothing) {
  StartConnected(BenchOmbrel());
  Tick();
  TypeAlarmHourAndMinute();

  ASSERT_TRUE(virtualLibrary.Unplug(kBenchDevicePath));
  ASSERT_EQ(main().connected, 0);
  EXPECT_TRUE(recorder.Sent().empty());
  // Left for the next connection, which reads the device's values first.
  EXPECT_EQ(main().alarmWritePending, 1);
  EXPECT_EQ(main().clockWritePending, 1);
}

}  // namespace
}  // namespace ombrel::testing
