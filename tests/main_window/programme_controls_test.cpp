// SPDX-License-Identifier: GPL-3.0-or-later
// The programme controls: each writes its report at once and most read it
// back; all need an open device and a valid data exchange first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

using Texts = std::vector<std::string>;

class ProgrammeControls : public AppFixture {
 protected:
  // The device goes away without its removal notice reaching the dialog,
  // so the controls stay enabled.
  void LoseTheDeviceSilently() {
    // Subscribing with an empty value must come before Unplug, so that the removal notice has
    // nowhere to go and the controls stay enabled.
    virtualLibrary.Subscribe({});
    ASSERT_TRUE(virtualLibrary.Unplug(kBenchDevicePath));
  }
};

// Each case is checked by the recorder's sequence, where W or R marks a written or read report and
// the hex digits give its id.
TEST_F(ProgrammeControls, EachControlExchangesItsReports) {
  StartConnected();
  const struct {
    const char* name;
    std::function<void(MemoryWindow&)> act;
    const char* sequence;
  } cases[] = {
      {"duration", [](MemoryWindow& w) { w.Choose(ids::kSleepInductionList, 2); },
       "W04 R0B R0B"},
      {"melody", [](MemoryWindow& w) { w.Choose(ids::kMelodyList, 5); }, "W04 R0B"},
      {"weekday", [](MemoryWindow& w) { w.Choose(ids::kWeekdayList, 3); }, "W01 W02 R08 R09"},
      {"melody test", [](MemoryWindow& w) { w.Click(ids::kMelodyTestButton); }, "W04"},
      {"alarm on", [](MemoryWindow& w) { w.Click(ids::kAlarmOnCheck); }, "W03 R0A"},
      {"dawn", [](MemoryWindow& w) { w.Click(ids::kDawnCheck); }, "W03 R0A"},
      {"light therapy", [](MemoryWindow& w) { w.Click(ids::kLightTherapyCheck); }, "W04"},
  };
  // The cases run in turn on one connection, so the firmware's state at the end holds all seven
  // changes.
  for (const auto& c : cases) {
    recorder.Clear();
    c.act(Main());
    EXPECT_EQ(recorder.Sequence(), c.sequence) << c.name;
  }
  const auto& held = Firmware().State();
  // Duration entry 2 is 30 minutes, in the same way that entry 4 gives the initial record's 50.
  EXPECT_EQ(held.settings.sleepInductionMinutes, 30);
  EXPECT_EQ(held.settings.melodyIndex, 5);
  EXPECT_EQ(held.settings.melodyTestOn, 1);
  EXPECT_EQ(held.settings.lightTherapyOn, 1);
  EXPECT_EQ(held.clock.weekday, 3);
  // Switching the alarm on sets bit 0x80 of the alarm flags.
  EXPECT_EQ(held.alarm.flags & 0x80, 0x80);
  EXPECT_EQ(held.alarm.dawnEnabled, 1);
  EXPECT_TRUE(MessageTexts().empty());
}

// Entry 0 is a choice like any other: the first melody, Sunday.
TEST_F(ProgrammeControls, TheFirstEntryOfTheMelodyAndWeekdayListsIsSent) {
  StartConnected();
  // Non-zero entries are chosen first, so that choosing entry 0 afterwards is a real change.
  Main().Choose(ids::kMelodyList, 3);
  Main().Choose(ids::kWeekdayList, 3);
  recorder.Clear();
  Main().Choose(ids::kMelodyList, 0);
  EXPECT_EQ(recorder.Sequence(), "W04 R0B");
  recorder.Clear();
  Main().Choose(ids::kWeekdayList, 0);
  EXPECT_EQ(recorder.Sequence(), "W01 W02 R08 R09");
  EXPECT_EQ(Firmware().State().settings.melodyIndex, 0);
  EXPECT_EQ(Firmware().State().clock.weekday, 0);
  EXPECT_EQ(Main().GetCurSel(ids::kMelodyList), 0);
  EXPECT_EQ(Main().GetCurSel(ids::kWeekdayList), 0);
}

TEST_F(ProgrammeControls, TheMelodyTestButtonFlipsOnEachClick) {
  StartConnected();
  Main().Click(ids::kMelodyTestButton);
  EXPECT_EQ(Main().GetCheck(ids::kMelodyTestButton), 1);
  Main().Click(ids::kMelodyTestButton);
  EXPECT_EQ(Main().GetCheck(ids::kMelodyTestButton), 0);
  const auto sent = recorder.SentWithId(device::kReportSettingsOut);
  ASSERT_EQ(sent.size(), 2u);
  // Byte 4 of the settings report carries the melody test state, 1 after the first click and 0
  // after the second.
  EXPECT_EQ(sent[0].at(4), 1);
  EXPECT_EQ(sent[1].at(4), 0);
}

TEST_F(ProgrammeControls, TheAlarmSwitchKeepsTheDevicesFlagBitsAndGuardsDawn) {
  auto config = SaneOmbrel();
  // Flags 0x85 carry two other bits besides 0x80: switching off clears only 0x80, giving 0x05, and
  // switching on restores 0x85. Dawn is disabled while the alarm is off but keeps its check.
  config.state.alarm = {0, 0, 7, 1, 1, 0x85, 1};
  StartConnected(config);
  ASSERT_EQ(Main().GetCheck(ids::kAlarmOnCheck), 1);
  Main().Click(ids::kAlarmOnCheck);  // off
  EXPECT_EQ(recorder.SentWithId(device::kReportAlarmOut).back().at(6), 0x05);
  EXPECT_FALSE(Main().IsEnabled(ids::kDawnCheck));
  EXPECT_EQ(Main().GetCheck(ids::kDawnCheck), 1);
  Main().Click(ids::kAlarmOnCheck);  // on again
  EXPECT_EQ(recorder.SentWithId(device::kReportAlarmOut).back().at(6), 0x85);
  EXPECT_TRUE(Main().IsEnabled(ids::kDawnCheck));
  EXPECT_EQ(Main().GetCheck(ids::kDawnCheck), 1);
}

TEST_F(ProgrammeControls, DawnShiftsTheAlarmTheDeviceHoldsButNotTheOneShown) {
  auto config = SaneOmbrel();
  // With the alarm at 00:05 and dawn on, the device is sent ten minutes earlier: 5 − 10 wraps to
  // minute 55, and hour 0 wraps to 23. Byte 2 is the minute and byte 3 the hour.
  config.state.alarm = {0, 5, 0, 1, 1, 0x80, 0};
  StartConnected(config);
  Main().Click(ids::kDawnCheck);
  const auto alarm = recorder.SentWithId(device::kReportAlarmOut);
  ASSERT_EQ(alarm.size(), 1u);
  EXPECT_EQ(alarm[0].at(2), 55);
  EXPECT_EQ(alarm[0].at(3), 23);
  EXPECT_EQ(Main().GetText(ids::kAlarmHourEdit), "00");
  EXPECT_EQ(Main().GetText(ids::kAlarmMinuteEdit), "05");
}

TEST_F(ProgrammeControls, WithoutAnOpenDeviceTheyShowTheMessageAndChangeNothing) {
  StartConnected();
  LoseTheDeviceSilently();
  const auto before = record();
  recorder.Clear();
  Main().Choose(ids::kSleepInductionList, 0);
  Main().Click(ids::kLightTherapyCheck);
  Main().Click(ids::kMelodyTestButton);
  // Each of the three actions shows the message once; the record and the sent reports stay as they
  // were.
  EXPECT_EQ(MessageTexts(), (Texts(3, "Please connect to a device first.")));
  EXPECT_EQ(record(), before);
  EXPECT_EQ(recorder.Sequence(), "");
  // The controls keep what the click gave them.
  EXPECT_EQ(Main().GetCheck(ids::kLightTherapyCheck), 1);
  EXPECT_EQ(Main().GetCurSel(ids::kSleepInductionList), 0);
}

TEST_F(ProgrammeControls, AnEmptyCheckedEditStopsThemButTheAlarmHourIsNotChecked) {
  StartConnected();
  // Emptied without the focus, so no kill-focus rewrites them first.
  Main().SetText(ids::kAlarmHourEdit, "");
  Main().Click(ids::kLightTherapyCheck);
  EXPECT_EQ(recorder.Sequence(), "W04");
  recorder.Clear();
  Main().SetText(ids::kAlarmMinuteEdit, "");
  Main().Click(ids::kLightTherapyCheck);
  EXPECT_EQ(recorder.Sequence(), "");
  EXPECT_EQ(MessageTexts(), (Texts{"Enter an integer."}));
  EXPECT_EQ(Main().focus(), ids::kAlarmMinuteEdit);
}

TEST_F(ProgrammeControls, AFailedWriteSkipsTheReadBack) {
  StartConnected();
  // One failed output report stops the read-back, yet the record already holds the chosen melody
  // 4.
  Faults().FailNext(device::FaultPoint::OutputReport, 1, device::kHidTransferFailed);
  Main().Choose(ids::kMelodyList, 4);
  EXPECT_EQ(recorder.Sequence(), "W04");
  EXPECT_EQ(record().melodyIndex, 4);
  recorder.Clear();
  // The clock report fails, the century still goes, nothing is read back.
  Faults().FailNext(device::FaultPoint::OutputReport, 1, device::kHidTransferFailed,
                    device::kReportClockOut);
  Main().Choose(ids::kWeekdayList, 1);
  EXPECT_EQ(recorder.Sequence(), "W01 W02");
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ProgrammeControls, TheDurationsExtraReadReplacesTheSettingsEvenAfterAFailedWrite) {
  auto config = SaneOmbrel();
  config.state.settings.sleepInductionMinutes = 40;
  StartConnected(config);
  Faults().FailNext(device::FaultPoint::OutputReport, 1, device::kHidTransferFailed);
  // The duration's extra read still runs after the failed write and puts the device's 40 minutes
  // back into the record.
  Main().Choose(ids::kSleepInductionList, 0);
  EXPECT_EQ(recorder.Sequence(), "W04 R0B");
  EXPECT_EQ(record().sleepInductionMinutes, 40);
  // The list keeps showing the user's choice.
  EXPECT_EQ(Main().GetCurSel(ids::kSleepInductionList), 0);
}

TEST_F(ProgrammeControls, TheSystemTimeButtonSetsTheDeviceClockFromTheComputer) {
  StartConnected();
  // The clock report orders its bytes as second, minute, hour, weekday, day, month and year modulo
  // 100. The century report holds year / 100 − 20, so 2099 sends 0.
  localTime = {2099, 12, 31, 23, 59, 59, 4};
  ASSERT_TRUE(Main().Click(ids::kSystemTimeButton));
  EXPECT_EQ(recorder.Sequence(), "W01 W02 R08 R09");
  const auto clock = recorder.SentWithId(device::kReportClockOut)[0];
  EXPECT_EQ(std::vector<std::uint8_t>(clock.bytes.begin(), clock.bytes.begin() + 8),
            (std::vector<std::uint8_t>{0x01, 59, 59, 23, 4, 31, 12, 99}));
  EXPECT_EQ(recorder.SentWithId(device::kReportCenturyOut)[0].at(1), 0);
  EXPECT_EQ(Main().GetText(ids::kYearEdit), "2099");
  // For 2100, the year byte wraps to 0 and the century byte becomes 1.
  localTime = {2100, 1, 1, 0, 0, 0, 5};
  recorder.Clear();
  Main().Click(ids::kSystemTimeButton);
  EXPECT_EQ(recorder.SentWithId(device::kReportClockOut)[0].at(7), 0);
  EXPECT_EQ(recorder.SentWithId(device::kReportCenturyOut)[0].at(1), 1);
}

}  // namespace
}  // namespace ombrel::testing
