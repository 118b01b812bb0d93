// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/report_operations.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "device/hid_constants.h"
#include "device/recording_hid_library.h"

namespace ombrel::device {
namespace {

using testing::Bytes;
using testing::RecordingHidLibrary;
using Operation = bool (ReportOperations::*)();
using RecordChange = std::function<void(DeviceRecord&)>;

// A record whose every field differs from its initial value, dawn on.
DeviceRecord FilledRecord() {
  // Counting up from 0x21 gives every listed byte field its own value, so a read that writes a
  // field outside its report, or misses one inside it, breaks the record comparison in the read
  // tests.
  DeviceRecord record;
  std::uint8_t value = 0x21;
  for (std::uint8_t* field : {&record.clockSecond,
                              &record.clockMinute,
                              &record.clockHour,
                              &record.clockWeekday,
                              &record.clockDay,
                              &record.clockMonth,
                              &record.clockYear,
                              &record.clockCentury,
                              &record.alarmByte1,
                              &record.alarmMinute,
                              &record.alarmHour,
                              &record.alarmByte4,
                              &record.alarmByte5,
                              &record.alarmFlags,
                              &record.sleepInductionMinutes,
                              &record.lightTherapyOn,
                              &record.melodyIndex,
                              &record.languageIndex,
                              &record.melodyTestOn,
                              &record.ledDawnMode,
                              &record.ledRgbMode,
                              &record.ledGreen,
                              &record.ledBlue,
                              &record.intensityMaxPercent,
                              &record.intensityMinPercent,
                              &record.batteryConnectionCount,
                              &record.batteryFullChargeCount,
                              &record.testState,
                              &record.sleepInductionRecordCount,
                              &record.lightTherapyRecordCount,
                              &record.sleepInductionUsageMinutes,
                              &record.sleepInductionUsageHours,
                              &record.sleepInductionUsageDays,
                              &record.lightTherapyUsageMinutes,
                              &record.lightTherapyUsageHours,
                              &record.lightTherapyUsageDays}) {
    *field = value++;
  }
  // These two are set outside the loop: dawn on so that an alarm read that shifts the time would
  // change visible fields, and 0xBEEF so that both bytes of the 16-bit red differ from zero and
  // from each other.
  record.dawnEnabled = 1;
  record.ledRed = 0xBEEF;
  return record;
}

// Members are built in declaration order, so library, handle and record exist before operations is
// constructed from them; the tests later assign to record and expect operations to read and write
// that same object.
class ReportOperationsTest : public ::testing::Test {
 protected:
  RecordingHidLibrary library;
  // The shown Answer never reads the handle, so any non-null value works here.
  HidDevice handle = reinterpret_cast<HidDevice>(std::uintptr_t{0x10});
  DeviceRecord record;
  ReportOperations operations{library, handle, record};
};

// ------------------------------------------------------------------ writes

struct WriteCase {
  std::string name;
  // Applied to the fixture's record before the write, so each case starts from the default record
  // plus these fields.
  RecordChange setUp;
  Operation write;
  // The whole report the fake must record, ID first, at the library's default output size of 8
  // bytes.
  Bytes wire;
};

class WriteReportTest : public ReportOperationsTest,
                        public ::testing::WithParamInterface<WriteCase> {};

// Copying the record before the write lets the last check prove that a write leaves the record as
// it found it, even for the alarm, whose wire time differs from the record's.
TEST_P(WriteReportTest, SendsTheRecordAsTheWireLayoutSaysAndKeepsTheRecord) {
  GetParam().setUp(record);
  const DeviceRecord before = record;

  // The extra parentheses are needed because the call operator binds tighter than .*, so the
  // member pointer is bound to operations first.
  EXPECT_TRUE((operations.*GetParam().write)());

  // Exactly one report: a write must not split its report or send it twice.
  ASSERT_EQ(library.sentReports.size(), 1u);
  EXPECT_EQ(library.sentReports[0], GetParam().wire);
  EXPECT_EQ(record, before);
}

// The last lambda turns each row's name into the test's name, so a failure names its case.
INSTANTIATE_TEST_SUITE_P(
    AllWrites, WriteReportTest,
    ::testing::Values(
        WriteCase{"Clock2017",
                  [](DeviceRecord& r) {
                    // The clock bytes go out after ID 0x01 in this order, second first and year
                    // last; the century is not part of this report.
                    r.clockSecond = 56, r.clockMinute = 34, r.clockHour = 12;
                    r.clockWeekday = 3, r.clockDay = 15, r.clockMonth = 6;
                    r.clockYear = 17, r.clockCentury = 0;
                  },
                  &ReportOperations::WriteClock,
                  {0x01, 56, 34, 12, 3, 15, 6, 17}},
        WriteCase{"Century2017",
                  [](DeviceRecord& r) { r.clockYear = 17, r.clockCentury = 0; },
                  &ReportOperations::WriteCentury,
                  {0x02, 0, 0, 0, 0, 0, 0, 0}},
        WriteCase{"Century2117",
                  [](DeviceRecord& r) { r.clockCentury = 1; },
                  &ReportOperations::WriteCentury,
                  {0x02, 1, 0, 0, 0, 0, 0, 0}},
        WriteCase{"AlarmDawnOnAcrossMidnight",
                  [](DeviceRecord& r) {
                    // Dawn on moves the wake-up time ten minutes earlier on the wire: 00:05
                    // becomes 23:55, the hour wrapping from 0 back to 23, while the other alarm
                    // bytes pass through unchanged.
                    r.alarmByte1 = 0x11, r.alarmMinute = 5, r.alarmHour = 0;
                    r.alarmByte4 = 0x44, r.alarmByte5 = 0x55, r.alarmFlags = 0x83;
                    // The dawn flag travels as the last byte; the cases below leave alarm bytes 4
                    // and 5 at the default record's value, which they expect on the wire as 1
                    // each.
                    r.dawnEnabled = 1;
                  },
                  &ReportOperations::WriteAlarm,
                  {0x03, 0x11, 55, 23, 0x44, 0x55, 0x83, 1}},
        WriteCase{"AlarmDawnOnAtMidnight",
                  [](DeviceRecord& r) { r.alarmMinute = 0, r.alarmHour = 0, r.dawnEnabled = 1; },
                  &ReportOperations::WriteAlarm,
                  {0x03, 0, 50, 23, 1, 1, 0, 1}},
        WriteCase{"AlarmDawnOnAtNinePastMidnight",
                  [](DeviceRecord& r) { r.alarmMinute = 9, r.alarmHour = 0, r.dawnEnabled = 1; },
                  &ReportOperations::WriteAlarm,
                  {0x03, 0, 59, 23, 1, 1, 0, 1}},
        WriteCase{"AlarmDawnOnAtNinePastSeven",
                  [](DeviceRecord& r) { r.alarmMinute = 9, r.alarmHour = 7, r.dawnEnabled = 1; },
                  &ReportOperations::WriteAlarm,
                  {0x03, 0, 59, 6, 1, 1, 0, 1}},
        WriteCase{"AlarmDawnOnWithinTheHour",
                  [](DeviceRecord& r) { r.alarmMinute = 30, r.alarmHour = 7, r.dawnEnabled = 1; },
                  &ReportOperations::WriteAlarm,
                  {0x03, 0, 20, 7, 1, 1, 0, 1}},
        WriteCase{"AlarmDawnOnAtTenPast",
                  [](DeviceRecord& r) { r.alarmMinute = 10, r.alarmHour = 7, r.dawnEnabled = 1; },
                  &ReportOperations::WriteAlarm,
                  {0x03, 0, 0, 7, 1, 1, 0, 1}},
        WriteCase{"AlarmDawnOff",
                  [](DeviceRecord& r) { r.alarmMinute = 30, r.alarmHour = 7, r.dawnEnabled = 0; },
                  &ReportOperations::WriteAlarm,
                  {0x03, 0, 30, 7, 1, 1, 0, 0}},
        WriteCase{"SettingsIntensity100And1",
                  [](DeviceRecord& r) {
                    // Intensities go out one below the percent, so 100 and 1 travel as 99 and 0;
                    // the other settings pass through unchanged.
                    r.sleepInductionMinutes = 40, r.melodyIndex = 3, r.languageIndex = 5;
                    r.melodyTestOn = 1, r.lightTherapyOn = 1;
                    // In the case after this one, percent 0 minus one wraps to 255 in 8-bit
                    // arithmetic, and the default record shows up as 50 sleep-induction minutes
                    // and melody 1.
                    r.intensityMaxPercent = 100, r.intensityMinPercent = 1;
                  },
                  &ReportOperations::WriteSettings,
                  {0x04, 40, 3, 5, 1, 1, 99, 0}},
        WriteCase{"SettingsIntensity0WrapsTo255",
                  [](DeviceRecord& r) { r.intensityMaxPercent = 0, r.intensityMinPercent = 0; },
                  &ReportOperations::WriteSettings,
                  {0x04, 50, 1, 0, 0, 0, 255, 255}},
        WriteCase{"Status",
                  [](DeviceRecord& r) {
                    // The status report needs six bytes, so bytes 6 and 7 are the zeroed tail; the
                    // next-step test state is expected on the wire as 0xFF.
                    r.batteryConnectionCount = 7, r.batteryFullChargeCount = 9;
                    r.testState = kTestStateNextStep;
                    r.sleepInductionRecordCount = 3, r.lightTherapyRecordCount = 4;
                  },
                  &ReportOperations::WriteStatus,
                  {0x05, 7, 9, 0xFF, 3, 4, 0, 0}},
        WriteCase{"LedRedBigEndian",
                  [](DeviceRecord& r) {
                    // Red is 16 bits and goes out high byte first, 0x12 then 0x34, ahead of green
                    // and blue.
                    r.ledDawnMode = 0, r.ledRgbMode = 1, r.ledRed = 0x1234;
                    r.ledGreen = 0x56, r.ledBlue = 0x78;
                  },
                  &ReportOperations::WriteLedTest,
                  {0x06, 0, 1, 0x12, 0x34, 0x56, 0x78, 0}},
        WriteCase{"UsageResetCarriesTheConfirmation",
                  [](DeviceRecord&) {},
                  &ReportOperations::SendUsageReset,
                  {0x07, kUsageResetConfirmation, 0, 0, 0, 0, 0, 0}}),
    [](const auto& row) { return row.param.name; });

// For each library output size, the clock report's eight bytes must come first and every further
// byte must be zero, all sent as one transfer of the full size.
TEST_F(ReportOperationsTest, WriteFillsTheWholeLibrarySizeAndZeroesTheTail) {
  record.clockYear = 17;
  // Sizes on both sides of what a report buffer holds without the heap.
  for (const std::uint16_t size : {12, 64, 65, 300}) {
    // Cleared per size so index 0 is always this iteration's report.
    library.sentReports.clear();
    library.outputReportSize = size;
    EXPECT_TRUE(operations.WriteClock());
    // The default record gives day 1 and month 1 with zero time fields; only the year was set
    // above.
    Bytes expected{0x01, 0, 0, 0, 0, 1, 1, 17};
    expected.resize(size, 0);
    ASSERT_EQ(library.sentReports.size(), 1u);
    EXPECT_EQ(library.sentReports[0], expected) << "size " << size;
  }
}

// The transfer fails, yet the bytes on the wire carry the shifted 23:55 and the record still holds
// 00:05, so a failed write must not leave the wire time in the record.
TEST_F(ReportOperationsTest, FailedAlarmWriteStillRestoresTheWakeUpTime) {
  record.alarmMinute = 5, record.alarmHour = 0, record.dawnEnabled = 1;
  const DeviceRecord before = record;
  // Every output and feature transfer of the fake now answers this status, and the write must
  // report it as false.
  library.transferStatus = kHidWriteTimedOut;

  EXPECT_FALSE(operations.WriteAlarm());

  ASSERT_EQ(library.sentReports.size(), 1u);
  EXPECT_EQ(library.sentReports[0][2], 55);
  EXPECT_EQ(library.sentReports[0][3], 23);
  EXPECT_EQ(record, before);
}

// Out-of-range minutes would not survive a shift and a shift back.
TEST_F(ReportOperationsTest, AlarmWriteNeverAltersAnOutOfRangeWakeUpTime) {
  // Dawn on takes ten from 70 to give 60 without borrowing from the hour, so hour 30 goes out as
  // is and the record keeps 70 and 30.
  record.alarmMinute = 70, record.alarmHour = 30, record.dawnEnabled = 1;
  const DeviceRecord before = record;
  EXPECT_TRUE(operations.WriteAlarm());
  EXPECT_EQ(library.sentReports.at(0)[2], 60);
  EXPECT_EQ(library.sentReports.at(0)[3], 30);
  EXPECT_EQ(record, before);
}

// The read fills test state 2 and record counts 3 and 4; both writes send those counts back, with
// the battery counts as the record holds them after the change and the test state 0xFF once it is
// set to the next step.
TEST_F(ReportOperationsTest, StatusWriteSendsTheMeasurementCountsBackAsLastRead) {
  library.inputPayloads[kReportStatusIn] = {7, 9, 2, 3, 4};
  // The read is an input request, so the fake keeps it in inputRequests and it is not one of the
  // two sent reports checked below.
  ASSERT_TRUE(operations.ReadStatus());

  record.batteryConnectionCount = 0;  // battery reset
  record.batteryFullChargeCount = 0;
  EXPECT_TRUE(operations.WriteStatus());
  record.testState = kTestStateNextStep;  // self-test step
  EXPECT_TRUE(operations.WriteStatus());

  ASSERT_EQ(library.sentReports.size(), 2u);
  EXPECT_EQ(library.sentReports[0], (Bytes{0x05, 0, 0, 2, 3, 4, 0, 0}));
  EXPECT_EQ(library.sentReports[1], (Bytes{0x05, 0, 0, 0xFF, 3, 4, 0, 0}));
}

TEST_F(ReportOperationsTest, LedRedRoundTripsThroughItsTwoBytes) {
  record.ledRed = 0x1234;
  ASSERT_TRUE(operations.WriteLedTest());
  const Bytes& sent = library.sentReports.at(0);
  // Only the bytes after the ID become the payload, since inputPayloads holds bytes 1.. and the
  // fake leaves the request's ID at byte 0.
  library.inputPayloads[kReportLedTestIn] = Bytes(sent.begin() + 1, sent.end());

  // Resetting the record means only the read can bring 0x1234 back.
  record = DeviceRecord{};
  ASSERT_TRUE(operations.ReadLedTest());
  EXPECT_EQ(record.ledRed, 0x1234);
}

// ------------------------------------------------------------------- reads

struct ReadCase {
  std::string name;
  Operation read;
  // The input report ID the read must ask for, and the key under which the fake finds the payload.
  std::uint8_t reportId;
  Bytes payload;
  // Applied to a copy of the filled record to give exactly the fields the read should change.
  RecordChange expectedChange;
};

class ReadReportTest : public ReportOperationsTest,
                       public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadReportTest, AsksForTheReportAndTakesExactlyItsFields) {
  // With every field distinct, a read that touches a field outside its report changes a value the
  // expected record keeps.
  record = FilledRecord();
  DeviceRecord expected = record;
  GetParam().expectedChange(expected);
  library.inputPayloads[GetParam().reportId] = GetParam().payload;

  EXPECT_TRUE((operations.*GetParam().read)());

  ASSERT_EQ(library.inputRequests.size(), 1u);
  // The request buffer arrives at the default input size of 8 bytes and is zero apart from the ID.
  EXPECT_EQ(library.inputRequests[0], (Bytes{GetParam().reportId, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(record, expected);
}

INSTANTIATE_TEST_SUITE_P(
    AllReads, ReadReportTest,
    ::testing::Values(
        ReadCase{"Clock",
                 &ReportOperations::ReadClock,
                 kReportClockIn,
                 {56, 34, 12, 3, 15, 6, 17},
                 [](DeviceRecord& r) {
                   // Seven bytes in clock order; the century keeps its filled value because it has
                   // its own report.
                   r.clockSecond = 56, r.clockMinute = 34, r.clockHour = 12;
                   r.clockWeekday = 3, r.clockDay = 15, r.clockMonth = 6, r.clockYear = 17;
                 }},
        ReadCase{"Century",
                 &ReportOperations::ReadCentury,
                 kReportCenturyIn,
                 {1},
                 [](DeviceRecord& r) { r.clockCentury = 1; }},
        ReadCase{"AlarmDawnOnAcrossMidnight",
                 &ReportOperations::ReadAlarm,
                 kReportAlarmIn,
                 {0x11, 55, 23, 0x44, 0x55, 0x83, 1},
                 [](DeviceRecord& r) {
                   // Wire 23:55 with dawn on reads back as 00:05: the ten minutes added carry into
                   // the hour, which wraps from 23 to 0.
                   r.alarmByte1 = 0x11, r.alarmMinute = 5, r.alarmHour = 0;
                   r.alarmByte4 = 0x44, r.alarmByte5 = 0x55, r.alarmFlags = 0x83;
                   r.dawnEnabled = 1;
                 }},
        ReadCase{"AlarmDawnOff",
                 &ReportOperations::ReadAlarm,
                 kReportAlarmIn,
                 {0x11, 55, 23, 0x44, 0x55, 0x83, 0},
                 [](DeviceRecord& r) {
                   // With dawn off, 23:55 is taken as it stands.
                   r.alarmByte1 = 0x11, r.alarmMinute = 55, r.alarmHour = 23;
                   r.alarmByte4 = 0x44, r.alarmByte5 = 0x55, r.alarmFlags = 0x83;
                   r.dawnEnabled = 0;
                 }},
        ReadCase{"AlarmDawnOnHeldAtTenToTheHour",
                 &ReportOperations::ReadAlarm,
                 kReportAlarmIn,
                 {0, 50, 6, 1, 1, 0x80, 1},
                 [](DeviceRecord& r) {
                   // 06:50 plus ten minutes carries into the hour, giving 07:00.
                   r.alarmByte1 = 0, r.alarmMinute = 0, r.alarmHour = 7;
                   r.alarmByte4 = 1, r.alarmByte5 = 1, r.alarmFlags = 0x80, r.dawnEnabled = 1;
                 }},
        ReadCase{"AlarmDawnOnHeldAtElevenToTheHour",
                 &ReportOperations::ReadAlarm,
                 kReportAlarmIn,
                 {0, 49, 6, 1, 1, 0x80, 1},
                 [](DeviceRecord& r) {
                   // 06:49 plus ten gives 06:59, with no carry.
                   r.alarmByte1 = 0, r.alarmMinute = 59, r.alarmHour = 6;
                   r.alarmByte4 = 1, r.alarmByte5 = 1, r.alarmFlags = 0x80, r.dawnEnabled = 1;
                 }},
        ReadCase{"AlarmDawnOnHeldAtTenToMidnight",
                 &ReportOperations::ReadAlarm,
                 kReportAlarmIn,
                 {0, 50, 23, 1, 1, 0x80, 1},
                 [](DeviceRecord& r) {
                   // 23:50 plus ten carries past 23, so the hour wraps to 0 and the time reads
                   // 00:00.
                   r.alarmByte1 = 0, r.alarmMinute = 0, r.alarmHour = 0;
                   r.alarmByte4 = 1, r.alarmByte5 = 1, r.alarmFlags = 0x80, r.dawnEnabled = 1;
                 }},
        ReadCase{"AlarmDawnOnWithinTheHour",
                 &ReportOperations::ReadAlarm,
                 kReportAlarmIn,
                 {0, 20, 7, 1, 1, 0x80, 1},
                 [](DeviceRecord& r) {
                   // 07:20 plus ten stays within the hour: 07:30.
                   r.alarmByte1 = 0, r.alarmMinute = 30, r.alarmHour = 7;
                   r.alarmByte4 = 1, r.alarmByte5 = 1, r.alarmFlags = 0x80, r.dawnEnabled = 1;
                 }},
        ReadCase{"SettingsIntensity99And0",
                 &ReportOperations::ReadSettings,
                 kReportSettingsIn,
                 {40, 3, 5, 1, 1, 99, 0},
                 [](DeviceRecord& r) {
                   // Intensities come in one below, so 99 and 0 read as 100 and 1.
                   r.sleepInductionMinutes = 40, r.melodyIndex = 3, r.languageIndex = 5;
                   r.melodyTestOn = 1, r.lightTherapyOn = 1;
                   r.intensityMaxPercent = 100, r.intensityMinPercent = 1;
                 }},
        ReadCase{"SettingsIntensity255WrapsTo0",
                 &ReportOperations::ReadSettings,
                 kReportSettingsIn,
                 {10, 0, 0, 0, 0, 255, 255},
                 [](DeviceRecord& r) {
                   // 255 plus one wraps to 0 in 8-bit arithmetic, for both intensities.
                   r.sleepInductionMinutes = 10, r.melodyIndex = 0, r.languageIndex = 0;
                   r.melodyTestOn = 0, r.lightTherapyOn = 0;
                   r.intensityMaxPercent = 0, r.intensityMinPercent = 0;
                 }},
        ReadCase{"Status",
                 &ReportOperations::ReadStatus,
                 kReportStatusIn,
                 {7, 9, 2, 3, 4},
                 [](DeviceRecord& r) {
                   // The test state is taken from the wire as it is, here 2.
                   r.batteryConnectionCount = 7, r.batteryFullChargeCount = 9, r.testState = 2;
                   r.sleepInductionRecordCount = 3, r.lightTherapyRecordCount = 4;
                 }},
        ReadCase{"LedRedBigEndian",
                 &ReportOperations::ReadLedTest,
                 kReportLedTestIn,
                 {1, 0, 0x12, 0x34, 0x56, 0x78},
                 [](DeviceRecord& r) {
                   // 0x12 and 0x34 are the high and low bytes of red.
                   r.ledDawnMode = 1, r.ledRgbMode = 0, r.ledRed = 0x1234;
                   r.ledGreen = 0x56, r.ledBlue = 0x78;
                 }},
        ReadCase{"Usage",
                 &ReportOperations::ReadUsage,
                 kReportUsageIn,
                 {1, 2, 3, 4, 5, 6},
                 [](DeviceRecord& r) {
                   // The six usage counters arrive in this order, sleep induction first.
                   r.sleepInductionUsageMinutes = 1, r.sleepInductionUsageHours = 2;
                   r.sleepInductionUsageDays = 3, r.lightTherapyUsageMinutes = 4;
                   r.lightTherapyUsageHours = 5, r.lightTherapyUsageDays = 6;
                 }}),
    [](const auto& row) { return row.param.name; });

// Every read, failing: the fake still scribbles the answer into the buffer.
struct ReadOperation {
  std::string name;
  Operation read;
  std::uint8_t reportId;
};

class FailedReadTest : public ReportOperationsTest,
                       public ::testing::WithParamInterface<ReadOperation> {};

TEST_P(FailedReadTest, LeavesTheRecordUntouched) {
  record = FilledRecord();  // dawn on: a shift would show
  const DeviceRecord before = record;
  // Alternating 55 and 23 makes any decoded alarm time or other field differ from the filled
  // record, and the fake copies these bytes into the buffer even though the transfer fails.
  library.inputPayloads[GetParam().reportId] = {55, 23, 55, 23, 55, 23, 1};
  library.transferStatus = kHidTransferFailed;

  EXPECT_FALSE((operations.*GetParam().read)());

  // One request and no retry; the buffer holds the payload, so only the status check keeps the
  // record unchanged.
  EXPECT_EQ(library.inputRequests.size(), 1u);
  EXPECT_EQ(record, before);
}

// Reusing the AllReads prefix is allowed because the fixture class differs from the successful
// reads'.
INSTANTIATE_TEST_SUITE_P(
    AllReads, FailedReadTest,
    ::testing::Values(ReadOperation{"Clock", &ReportOperations::ReadClock, kReportClockIn},
                      ReadOperation{"Century", &ReportOperations::ReadCentury, kReportCenturyIn},
                      ReadOperation{"Alarm", &ReportOperations::ReadAlarm, kReportAlarmIn},
                      ReadOperation{"Settings", &ReportOperations::ReadSettings, kReportSettingsIn},
                      ReadOperation{"Status", &ReportOperations::ReadStatus, kReportStatusIn},
                      ReadOperation{"LedTest", &ReportOperations::ReadLedTest, kReportLedTestIn},
                      ReadOperation{"Usage", &ReportOperations::ReadUsage, kReportUsageIn}),
    [](const auto& row) { return row.param.name; });

// ------------------------------------------- library sizes below the report

struct SizeCase {
  std::string name;
  Operation operation;
  std::uint16_t bytesNeeded;  // the ID and the report's last byte
};

class ReportSizeTest : public ReportOperationsTest, public ::testing::WithParamInterface<SizeCase> {
 protected:
  // Output and input sizes move together so the same case list serves writes and reads.
  void SetReportSizes(std::uint16_t size) {
    library.outputReportSize = size;
    library.inputReportSize = size;
  }
};

// Size 0 is what a library gives for a handle that is not open.
TEST_P(ReportSizeTest, TooSmallASizeFailsWithoutCallingTheLibrary) {
  // A failing size check must also leave the filled record as it was.
  record = FilledRecord();
  const DeviceRecord before = record;
  // bytesNeeded - 1 is computed in int and cast back; every case needs at least 2 bytes, so it
  // never wraps.
  for (std::uint16_t size : {std::uint16_t{0}, std::uint16_t(GetParam().bytesNeeded - 1)}) {
    SetReportSizes(size);
    EXPECT_FALSE((operations.*GetParam().operation)()) << "size " << size;
  }
  // TransferCount adds sent reports and input requests, so zero means neither size let the call
  // reach a transfer.
  EXPECT_EQ(library.TransferCount(), 0);
  EXPECT_EQ(record, before);
}

TEST_P(ReportSizeTest, TheReportsOwnBytesAreEnough) {
  // At exactly the report's own size, 6 for status for example, one transfer must go through.
  SetReportSizes(GetParam().bytesNeeded);
  EXPECT_TRUE((operations.*GetParam().operation)());
  EXPECT_EQ(library.TransferCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    AllOperations, ReportSizeTest,
    ::testing::Values(SizeCase{"WriteClock", &ReportOperations::WriteClock, 8},
                      SizeCase{"WriteCentury", &ReportOperations::WriteCentury, 2},
                      SizeCase{"WriteAlarm", &ReportOperations::WriteAlarm, 8},
                      SizeCase{"WriteSettings", &ReportOperations::WriteSettings, 8},
                      SizeCase{"WriteStatus", &ReportOperations::WriteStatus, 6},
                      SizeCase{"WriteLedTest", &ReportOperations::WriteLedTest, 7},
                      SizeCase{"SendUsageReset", &ReportOperations::SendUsageReset, 2},
                      SizeCase{"ReadClock", &ReportOperations::ReadClock, 8},
                      SizeCase{"ReadCentury", &ReportOperations::ReadCentury, 2},
                      SizeCase{"ReadAlarm", &ReportOperations::ReadAlarm, 8},
                      SizeCase{"ReadSettings", &ReportOperations::ReadSettings, 8},
                      SizeCase{"ReadStatus", &ReportOperations::ReadStatus, 6},
                      SizeCase{"ReadLedTest", &ReportOperations::ReadLedTest, 7},
                      SizeCase{"ReadUsage", &ReportOperations::ReadUsage, 7}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace ombrel::device
