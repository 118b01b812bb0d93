// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/virtual/virtual_ombrel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "device/virtual/virtual_bench.h"

namespace ombrel::device {
namespace {

using testing::OmbrelConfig;
using testing::VirtualBench;
using Operation = bool (ReportOperations::*)();

// ------------------------------------------------------- report pairs

struct PairCase {
  // One row per report pair: setUp fills the record to send, write and read are the operations to
  // run, and check compares the sent record with what was read.
  std::string name;
  std::function<void(DeviceRecord&)> setUp;
  // Pointers to ReportOperations members, called on the bench's operations object with the .*
  // operator.
  Operation write;
  Operation read;
  std::function<void(const DeviceRecord& sent, const DeviceRecord& read)> check;
};

class ReportPairTest : public ::testing::TestWithParam<PairCase> {};

// The tool's own operations on both ends: what output report N sets, input
// report N + 7 brings back, conversions undone.
TEST_P(ReportPairTest, ReadsBackWhatWasWritten) {
  VirtualDeviceConfig config = OmbrelConfig();
  // Every pair runs with clockRunning turned off.
  config.behaviour.clockRunning = false;
  VirtualBench bench(std::move(config));
  GetParam().setUp(bench.record);
  // The sent values are kept in a copy, because the record is reset to defaults before the read.
  const DeviceRecord sent = bench.record;

  ASSERT_TRUE((bench.operations.*GetParam().write)());
  // After the reset, any value the check finds in the record can only have come back from the
  // device.
  bench.record = DeviceRecord{};
  ASSERT_TRUE((bench.operations.*GetParam().read)());

  GetParam().check(sent, bench.record);
}

INSTANTIATE_TEST_SUITE_P(
    AllPairs, ReportPairTest,
    ::testing::Values(PairCase{"Clock",
                               [](DeviceRecord& r) {
                                 // The comma operator chains the assignments in one statement.
                                 r.clockSecond = 56, r.clockMinute = 34, r.clockHour = 12,
                                 r.clockWeekday = 4;
                                 r.clockDay = 29, r.clockMonth = 2, r.clockYear = 24;
                               },
                               &ReportOperations::WriteClock, &ReportOperations::ReadClock,
                               [](const DeviceRecord& s, const DeviceRecord& r) {
                                 EXPECT_EQ(r.clockSecond, s.clockSecond);
                                 EXPECT_EQ(r.clockMinute, s.clockMinute);
                                 EXPECT_EQ(r.clockHour, s.clockHour);
                                 EXPECT_EQ(r.clockWeekday, s.clockWeekday);
                                 EXPECT_EQ(r.clockDay, s.clockDay);
                                 EXPECT_EQ(r.clockMonth, s.clockMonth);
                                 EXPECT_EQ(r.clockYear, s.clockYear);
                               }},
                      PairCase{"Century", [](DeviceRecord& r) { r.clockCentury = 3; },
                               &ReportOperations::WriteCentury, &ReportOperations::ReadCentury,
                               [](const DeviceRecord& s, const DeviceRecord& r) {
                                 EXPECT_EQ(r.clockCentury, s.clockCentury);
                               }},
                      PairCase{"AlarmWithDawnAcrossMidnight",
                               [](DeviceRecord& r) {
                                 // 00:05 with dawn enabled: the firmware holds it ten minutes
                                 // earlier, across midnight, and the read must undo that and give
                                 // back 00:05.
                                 r.alarmByte1 = 0x11, r.alarmMinute = 5, r.alarmHour = 0,
                                 r.alarmByte4 = 0x44;
                                 r.alarmByte5 = 0x55, r.alarmFlags = 0x83, r.dawnEnabled = 1;
                               },
                               &ReportOperations::WriteAlarm, &ReportOperations::ReadAlarm,
                               [](const DeviceRecord& s, const DeviceRecord& r) {
                                 EXPECT_EQ(r.alarmByte1, s.alarmByte1);
                                 EXPECT_EQ(r.alarmMinute, 5);
                                 EXPECT_EQ(r.alarmHour, 0);
                                 EXPECT_EQ(r.alarmByte4, s.alarmByte4);
                                 EXPECT_EQ(r.alarmByte5, s.alarmByte5);
                                 EXPECT_EQ(r.alarmFlags, s.alarmFlags);
                                 EXPECT_EQ(r.dawnEnabled, 1);
                               }},
                      PairCase{"Settings",
                               [](DeviceRecord& r) {
                                 r.sleepInductionMinutes = 20, r.melodyIndex = 6,
                                 r.languageIndex = 4;
                                 r.melodyTestOn = 1, r.lightTherapyOn = 1;
                                 r.intensityMaxPercent = 100, r.intensityMinPercent = 1;
                               },
                               &ReportOperations::WriteSettings, &ReportOperations::ReadSettings,
                               [](const DeviceRecord& s, const DeviceRecord& r) {
                                 EXPECT_EQ(r.sleepInductionMinutes, s.sleepInductionMinutes);
                                 EXPECT_EQ(r.melodyIndex, s.melodyIndex);
                                 EXPECT_EQ(r.languageIndex, s.languageIndex);
                                 EXPECT_EQ(r.melodyTestOn, s.melodyTestOn);
                                 EXPECT_EQ(r.lightTherapyOn, s.lightTherapyOn);
                                 // The intensity bounds 100 and 1 are compared as literals, not
                                 // just against the sent copy.
                                 EXPECT_EQ(r.intensityMaxPercent, 100);
                                 EXPECT_EQ(r.intensityMinPercent, 1);
                               }},
                      PairCase{"StatusTakesTheBatteryNotTheCounts",
                               [](DeviceRecord& r) {
                                 r.batteryConnectionCount = 7, r.batteryFullChargeCount = 9;
                                 r.sleepInductionRecordCount = 50, r.lightTherapyRecordCount = 60;
                               },
                               &ReportOperations::WriteStatus, &ReportOperations::ReadStatus,
                               [](const DeviceRecord&, const DeviceRecord& r) {
                                 // The battery counts written come back as sent.
                                 EXPECT_EQ(r.batteryConnectionCount, 7);
                                 EXPECT_EQ(r.batteryFullChargeCount, 9);
                                 // The record counts are not taken from the write: they read back
                                 // as 0, not the 50 and 60 sent.
                                 EXPECT_EQ(r.sleepInductionRecordCount, 0);
                                 EXPECT_EQ(r.lightTherapyRecordCount, 0);
                               }},
                      PairCase{"LedTest",
                               [](DeviceRecord& r) {
                                 r.ledDawnMode = 1, r.ledRgbMode = 1, r.ledRed = 0x1234,
                                 r.ledGreen = 0x56;
                                 r.ledBlue = 0x78;
                               },
                               &ReportOperations::WriteLedTest, &ReportOperations::ReadLedTest,
                               [](const DeviceRecord& s, const DeviceRecord& r) {
                                 EXPECT_EQ(r.ledDawnMode, s.ledDawnMode);
                                 EXPECT_EQ(r.ledRgbMode, s.ledRgbMode);
                                 // A red value wider than one byte must survive the round trip
                                 // whole.
                                 EXPECT_EQ(r.ledRed, 0x1234);
                                 EXPECT_EQ(r.ledGreen, s.ledGreen);
                                 EXPECT_EQ(r.ledBlue, s.ledBlue);
                               }}),
    [](const auto& row) { return row.param.name; });

TEST(VirtualOmbrel, HoldsTheAlarmAsSentTenMinutesEarlyWithDawn) {
  VirtualBench bench;
  bench.record.alarmMinute = 5, bench.record.alarmHour = 0, bench.record.dawnEnabled = 1;
  ASSERT_TRUE(bench.operations.WriteAlarm());
  const HeldAlarm& held = bench.Firmware().State().alarm;
  // Worked case: 00:05 minus ten minutes wraps to 23:55.
  EXPECT_EQ(held.minute, 55);
  EXPECT_EQ(held.hour, 23);
}

TEST(VirtualOmbrel, ClearsUsageOnlyOnTheConfirmationByte) {
  VirtualDeviceConfig config = OmbrelConfig();
  config.state.usage = {1, 2, 3, 4, 5, 6};
  VirtualBench bench(std::move(config));

  // A usage-reset report without the confirmation byte is accepted as a transfer but clears
  // nothing.
  const std::vector<std::uint8_t> unconfirmed{kReportUsageResetOut, 0x00, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(bench.library.SetOutputReport_Interrupt(bench.handle, unconfirmed), kHidSuccess);
  ASSERT_TRUE(bench.operations.ReadUsage());
  // The sixth configured counter still reads 6.
  EXPECT_EQ(bench.record.lightTherapyUsageDays, 6);

  // SendUsageReset sends the confirmed form, after which every counter is zero both in the
  // firmware and in the record read back.
  ASSERT_TRUE(bench.operations.SendUsageReset());
  ASSERT_TRUE(bench.operations.ReadUsage());
  EXPECT_EQ(bench.Firmware().State().usage, UsageCounters{});
  EXPECT_EQ(bench.record.sleepInductionUsageMinutes, 0);
  EXPECT_EQ(bench.record.lightTherapyUsageDays, 0);
}

TEST(VirtualOmbrel, RunsItsClockOnTheInjectedTime) {
  VirtualDeviceConfig config = OmbrelConfig();
  config.state.clock = {58, 59, 23, 0, 31, 12, 99, 0};
  VirtualBench bench(std::move(config));

  // After 1999 ms only one whole second has passed since the start, so 58 becomes 59.
  bench.clock.Advance(1999);
  ASSERT_TRUE(bench.operations.ReadClock());
  EXPECT_EQ(bench.record.clockSecond, 59);
  // The 2000th millisecond makes the second whole second. It rolls 23:59:59 on the last day of
  // year 99 over to midnight of the first day of year 0 and carries into the century, which
  // becomes 1.
  bench.clock.Advance(1);
  ASSERT_TRUE(bench.operations.ReadClock() && bench.operations.ReadCentury());
  EXPECT_EQ(bench.Firmware().State().clock, (CalendarTime{0, 0, 0, 1, 1, 1, 0, 1}));
  EXPECT_EQ(bench.record.clockYear, 0);
  EXPECT_EQ(bench.record.clockCentury, 1);
}

TEST(VirtualOmbrel, SettingTheClockRestartsTheRunningSecond) {
  VirtualBench bench;
  bench.clock.Advance(700);
  bench.record.clockSecond = 10;
  ASSERT_TRUE(bench.operations.WriteClock());
  // Had the firmware kept counting seconds from the start, the 1000 ms boundary would have passed
  // and the second would read 11. Counting restarts at the write, so 700 ms later it is still 10.
  bench.clock.Advance(700);  // 1400 ms since start, 700 since the write
  ASSERT_TRUE(bench.operations.ReadClock());
  EXPECT_EQ(bench.record.clockSecond, 10);
}

// ----------------------------------------------------------- self-test

class SelfTestFlow : public ::testing::Test {
 protected:
  // The length of one self-test phase on the manual clock.
  static constexpr std::uint32_t kPhaseMs = 300;

  SelfTestFlow() : bench(Config()) {}
  static VirtualDeviceConfig Config() {
    VirtualDeviceConfig config = OmbrelConfig();
    config.behaviour.selfTestPhaseMs = kPhaseMs;
    return config;
  }

  // Self-test commands and acknowledgements travel in testState over the status report pair.
  void Send(std::uint8_t testState) {
    bench.record.testState = testState;
    ASSERT_TRUE(bench.operations.WriteStatus());
  }
  // Uses EXPECT rather than ASSERT so the function can return a value; a failed read leaves the
  // previous testState in place.
  std::uint8_t Reported() {
    EXPECT_TRUE(bench.operations.ReadStatus());
    return bench.record.testState;
  }

  VirtualBench bench;
};

TEST_F(SelfTestFlow, EachStepIsBusyUntilItsTimeThenAcknowledgesItsIndex) {
  for (std::uint8_t phase = 0; phase < kSelfTestPhases; ++phase) {
    Send(kTestStateNextStep);
    EXPECT_EQ(Reported(), kSelfTestBusy) << "phase " << int{phase};
    Send(kSelfTestBusy);  // a status write echoing what was read changes nothing
    // At 299 ms the phase is still busy; the acknowledgement comes exactly at 300 ms.
    bench.clock.Advance(kPhaseMs - 1);
    EXPECT_EQ(Reported(), kSelfTestBusy) << "phase " << int{phase};
    bench.clock.Advance(1);
    // Each phase acknowledges with its own index: 0 for the first, and so on.
    EXPECT_EQ(Reported(), phase);
  }
  // After the last phase, the next step command starts again from phase 0.
  Send(kTestStateNextStep);  // a new test starts over
  bench.clock.Advance(kPhaseMs);
  EXPECT_EQ(Reported(), 0);
}

TEST_F(SelfTestFlow, AStepCommandWhileBusyDoesNotRestartThePhase) {
  Send(kTestStateNextStep);
  // The second command comes at 150 ms into the phase. Had it restarted the phase, the
  // acknowledgement would not yet be due at 300 ms.
  bench.clock.Advance(kPhaseMs / 2);
  Send(kTestStateNextStep);
  bench.clock.Advance(kPhaseMs / 2);
  EXPECT_EQ(Reported(), 0);
}

TEST_F(SelfTestFlow, AbortReturnsToIdle) {
  Send(kTestStateNextStep);
  bench.clock.Advance(kPhaseMs);
  Send(kTestStateNextStep);  // phase 1 running
  Send(kTestStateAbort);
  // Abort reports the firmware state's testStateIdle value.
  EXPECT_EQ(Reported(), bench.Firmware().State().testStateIdle);
  Send(kTestStateNextStep);
  bench.clock.Advance(kPhaseMs);
  EXPECT_EQ(Reported(), 0);  // first phase again
}

TEST_F(SelfTestFlow, ADeviceThatNeverAcknowledgesStaysBusyUntilAborted) {
  bench.Firmware().SetAcknowledgesSelfTest(false);
  Send(kTestStateNextStep);
  // A full minute, far beyond one 300 ms phase, and still busy.
  bench.clock.Advance(60 * 1000);
  EXPECT_EQ(Reported(), kSelfTestBusy);
  Send(kTestStateAbort);
  // The test expects 0 after the abort.
  EXPECT_EQ(Reported(), 0);
}

// A firmware that counts its phases otherwise: each acknowledgement is off by the offset.
TEST(SelfTestOffset, AcknowledgesEachPhaseWithItsIndexPlusTheOffset) {
  VirtualDeviceConfig config = OmbrelConfig();
  config.behaviour.selfTestPhaseMs = 10;
  config.behaviour.selfTestAcknowledgementOffset = 1;
  VirtualBench bench(config);
  for (std::uint8_t phase = 0; phase < kSelfTestPhases; ++phase) {
    bench.record.testState = kTestStateNextStep;
    ASSERT_TRUE(bench.operations.WriteStatus());
    // Each phase lasts 10 ms here.
    bench.clock.Advance(10);
    ASSERT_TRUE(bench.operations.ReadStatus());
    // With offset 1, phase 0 acknowledges 1, phase 1 acknowledges 2, and so on.
    EXPECT_EQ(bench.record.testState, phase + 1) << "phase " << int{phase};
  }
}

// -------------------------------------------------------- measurements

const std::vector<MeasurementRecord> kSleepInduction = {
    {2250, 317, 5, 1800}, {2305, 317, 6, 1200}, {2215, 317, 7, 3000}};
const std::vector<MeasurementRecord> kLightTherapy = {{730, 317, 6, 900}, {745, 317, 7, 1200}};

class MeasurementFlow : public ::testing::Test {
 protected:
  // The firmware releases one queued record per 5 ms on the manual clock.
  static constexpr std::uint32_t kIntervalMs = 5;

  MeasurementFlow() : bench(Config()) {}
  static VirtualDeviceConfig Config() {
    VirtualDeviceConfig config = OmbrelConfig();
    config.state.sleepInductionRecords = kSleepInduction;
    config.state.lightTherapyRecords = kLightTherapy;
    config.behaviour.recordIntervalMs = kIntervalMs;
    return config;
  }

  VirtualBench bench;
};

TEST_F(MeasurementFlow, ASendCommandStreamsTheListAtTheConfiguredRate) {
  ASSERT_TRUE(bench.operations.ReadStatus());
  // The status report counts the configured lists, 3 and 2, before anything is sent.
  EXPECT_EQ(bench.record.sleepInductionRecordCount, 3);
  EXPECT_EQ(bench.record.lightTherapyRecordCount, 2);

  ASSERT_EQ(bench.SendCommand(kSendSleepInductionRecords), kHidSuccess);
  const auto none = bench.ReadInterrupt();
  // With no time passed since the command, nothing is due.
  EXPECT_EQ(none.status, kHidReadTimedOut);
  EXPECT_EQ(none.bytesReturned, 0u);

  bench.clock.Advance(kIntervalMs);
  const auto first = bench.ReadInterrupt();
  // One record came, 8 bytes, yet the status is still a time-out: the read got fewer reports than
  // it asked for.
  EXPECT_EQ(first.status, kHidReadTimedOut);
  EXPECT_EQ(first.bytesReturned, 8u);
  bench.clock.Advance(2 * kIntervalMs);
  const auto rest = bench.ReadInterrupt();
  // Ten more milliseconds release the remaining two records, 16 bytes.
  EXPECT_EQ(rest.bytesReturned, 16u);

  std::vector<MeasurementRecord> received = bench.WalkRecords(first, kReportSleepInductionRecord);
  for (const auto& record : bench.WalkRecords(rest, kReportSleepInductionRecord)) {
    received.push_back(record);
  }
  // Joined in order, the two reads hold the whole list with nothing repeated or lost.
  EXPECT_EQ(received, kSleepInduction);
}

TEST_F(MeasurementFlow, BothListsArriveOneAfterTheOtherUnderTheirOwnIds) {
  ASSERT_EQ(bench.SendCommand(kSendSleepInductionRecords), kHidSuccess);
  ASSERT_EQ(bench.SendCommand(kSendLightTherapyRecords), kHidSuccess);
  // Five records at 5 ms each: 25 ms releases the three sleep-induction records followed by the
  // two light-therapy records.
  bench.clock.Advance(5 * kIntervalMs);
  const auto read = bench.ReadInterrupt();
  // 5 reports of 8 bytes, 40 in total.
  EXPECT_EQ(read.bytesReturned, 5u * 8u);
  // The walk separates the two lists by report id.
  EXPECT_EQ(bench.WalkRecords(read, kReportSleepInductionRecord), kSleepInduction);
  EXPECT_EQ(bench.WalkRecords(read, kReportLightTherapyRecord), kLightTherapy);
}

TEST_F(MeasurementFlow, EraseEmptiesOneListAndItsCount) {
  ASSERT_EQ(bench.SendCommand(kSendLightTherapyRecords), kHidSuccess);
  ASSERT_EQ(bench.SendCommand(kEraseLightTherapyRecords), kHidSuccess);
  ASSERT_TRUE(bench.operations.ReadStatus());
  // Only the erased list loses its count; the other stays 3.
  EXPECT_EQ(bench.record.sleepInductionRecordCount, 3);
  EXPECT_EQ(bench.record.lightTherapyRecordCount, 0);

  bench.clock.Advance(10 * kIntervalMs);
  // 50 ms is enough for both queued records, yet none come: erasing also dropped what was queued
  // for sending.
  EXPECT_EQ(bench.ReadInterrupt().bytesReturned, 0u);  // the queued records went too
}

TEST_F(MeasurementFlow, AFullReadAnswersSuccess) {
  VirtualDeviceConfig config = Config();
  // A read may ask for at most 2 reports, so the bench's buffer holds 16 bytes.
  config.descriptor.maxReportRequest = 2;
  VirtualBench small(std::move(config));
  ASSERT_EQ(small.SendCommand(kSendSleepInductionRecords), kHidSuccess);
  // Three records are due after 15 ms, one more than a read can take.
  small.clock.Advance(3 * kIntervalMs);
  const auto read = small.ReadInterrupt();
  // A read that fills every requested slot returns success rather than a time-out.
  EXPECT_EQ(read.status, kHidSuccess);
  EXPECT_EQ(read.bytesReturned, 16u);
  // The third record waits for the next read.
  EXPECT_EQ(small.ReadInterrupt().bytesReturned, 8u);
}

// A damaged stream: a record lost, foreign reports ahead, larger report
// slots, and fewer reports than asked.
TEST_F(MeasurementFlow, TheWalkTakesTheRecordsOutOfADamagedStream) {
  VirtualDeviceConfig config = Config();
  // Input slots are 10 bytes wide here, so each report takes 10 bytes of the buffer.
  config.descriptor.inputReportSize = 10;
  VirtualBench wide(std::move(config));
  // The first record is dropped, so only the second and third are delivered.
  wide.Faults().LoseInterruptReports(1);
  // Two foreign reports are put ahead of the records: a status report longer than one slot and a
  // one-byte report.
  wide.Faults().InjectInterruptReport({kReportStatusIn, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  wide.Faults().InjectInterruptReport({0x20});

  ASSERT_EQ(wide.SendCommand(kSendSleepInductionRecords), kHidSuccess);
  wide.clock.Advance(3 * kIntervalMs);
  const auto read = wide.ReadInterrupt();

  // Four reports fill fewer slots than the read asked for, so the status is a time-out.
  EXPECT_EQ(read.status, kHidReadTimedOut);
  // 2 injected reports plus 2 surviving records, at 10 bytes a slot, give 40 bytes.
  ASSERT_EQ(read.bytesReturned, 4u * 10u);
  // The injected reports come first. The second one starts at byte 10, the start of the second
  // slot.
  EXPECT_EQ(read.buffer[0], kReportStatusIn);
  EXPECT_EQ(read.buffer[10], 0x20);
  // The walk skips the foreign ids and returns the second and third records only.
  EXPECT_EQ(wide.WalkRecords(read, kReportSleepInductionRecord),
            (std::vector<MeasurementRecord>{kSleepInduction[1], kSleepInduction[2]}));
}

}  // namespace
}  // namespace ombrel::device
