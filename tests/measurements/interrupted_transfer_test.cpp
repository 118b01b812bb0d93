// SPDX-License-Identifier: GPL-3.0-or-later
// A transfer cut short by closing the patient dialog: the records the device
// was still sending must not spoil the lists of the next opening.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "device/measurement_reports.h"
#include "core/measurement_line.h"
#include "measurements/patient_dialog.h"
#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

using ::testing::ElementsAreArray;

constexpr int kSleepInductionCount = 5;
constexpr int kLightTherapyCount = 3;
// One record a tick, so a transfer spans several polls.
constexpr std::uint32_t kRecordIntervalMs = kTickMs;

// The n-th record (from 1) of a list; `list` tells the two lists apart.
device::MeasurementRecord Measurement(int list, int n) {
  return {static_cast<std::uint16_t>(100 * list + n), 317, static_cast<std::uint8_t>(n),
          static_cast<std::uint16_t>(60 * n)};
}

std::vector<device::MeasurementRecord> Measurements(int list, int count) {
  std::vector<device::MeasurementRecord> records;
  for (int n = 1; n <= count; ++n) records.push_back(Measurement(list, n));
  return records;
}

// The lines of a list as the device holds it, numbered from 1.
std::vector<std::string> LinesOf(const std::vector<device::MeasurementRecord>& records) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < records.size(); ++i) {
    lines.push_back(measurements::FormatMeasurementLine(static_cast<int>(i) + 1, records[i]));
  }
  return lines;
}

class InterruptedTransfer : public AppFixture {
 protected:
  void SetUp() override {
    device::VirtualDeviceConfig config = SaneOmbrel();
    config.behaviour.recordIntervalMs = kRecordIntervalMs;
    config.state.sleepInductionRecords = Measurements(1, kSleepInductionCount);
    config.state.lightTherapyRecords = Measurements(2, kLightTherapyCount);
    StartConnected(std::move(config));
  }

  CHID_PatDlg& patient() { return app.patientDialog; }
  MemoryWindow& Patient() { return *windows.WindowOf(patient()); }

  void OpenPatient() { ASSERT_NE(Open(ids::kCmdPatient, patient()), nullptr); }

  // Ticks until the open transfer completes, at most `limit` ticks.
  void TickUntilComplete(int limit = 100) {
    for (int tick = 0; tick < limit; ++tick) {
      Tick();
      if (!patient().transferInProgress) return;
    }
    FAIL() << "the transfer did not complete in " << limit << " ticks";
  }

  void ExpectListsAsTheDeviceHoldsThem(int sleepInduction, int lightTherapy) {
    EXPECT_THAT(Patient().Items(ids::kSleepInductionRecordList),
                ElementsAreArray(LinesOf(Measurements(1, sleepInduction))));
    EXPECT_THAT(Patient().Items(ids::kLightTherapyRecordList),
                ElementsAreArray(LinesOf(Measurements(2, lightTherapy))));
    EXPECT_EQ(Patient().GetText(ids::kSleepInductionReceivedCount), std::to_string(sleepInduction));
    EXPECT_EQ(Patient().GetText(ids::kLightTherapyReceivedCount), std::to_string(lightTherapy));
  }
};

TEST_F(InterruptedTransfer, ReopeningListsFromTheFirstRecordAndTheNextTransferIsCleanToo) {
  OpenPatient();
  // The request goes out on the first poll; two records have come by the third.
  Tick(3);
  ASSERT_TRUE(patient().transferInProgress);
  ASSERT_EQ(patient().sleepInductionReceived, 2);
  ASSERT_TRUE(Patient().PressEscape());
  // Meanwhile the device sends the rest of both lists to the open handle.
  Tick(20);

  OpenPatient();
  Tick();
  // The leftovers are gone before the new request: nothing is counted yet.
  EXPECT_EQ(patient().sleepInductionReceived, 0);
  EXPECT_EQ(patient().lightTherapyReceived, 0);
  TickUntilComplete();
  ExpectListsAsTheDeviceHoldsThem(kSleepInductionCount, kLightTherapyCount);

  // A new measurement: the following transfer appends it and nothing else.
  Firmware().SetMeasurements(Measurements(1, kSleepInductionCount + 1),
                             Measurements(2, kLightTherapyCount));
  Tick();
  ASSERT_TRUE(patient().transferInProgress);
  TickUntilComplete();
  ExpectListsAsTheDeviceHoldsThem(kSleepInductionCount + 1, kLightTherapyCount);
  EXPECT_THAT(patient().sleepInductionRecords,
              ElementsAreArray(Measurements(1, kSleepInductionCount + 1)));
}

TEST_F(InterruptedTransfer, ADeviceThatNeverFallsSilentStillGetsItsRequest) {
  // More foreign reports waiting than a full set of input buffers holds.
  constexpr int kEndlessStream = 4 * static_cast<int>(device::kInputBufferCount);
  for (int i = 0; i < kEndlessStream; ++i) Faults().InjectInterruptReport({0x1E});
  OpenPatient();
  recorder.interruptStatuses.clear();
  Tick();

  // The dropping stops at its bound, and the request goes out in this poll.
  EXPECT_EQ(recorder.SentWithId(device::kReportMeasurementCommand).size(), 2u);
  const std::size_t reportsPerRead = device::kOmbrelMaxReportRequest;
  EXPECT_LT(recorder.interruptStatuses.size() * reportsPerRead,
            static_cast<std::size_t>(kEndlessStream));
  TickUntilComplete(1000);
  ExpectListsAsTheDeviceHoldsThem(kSleepInductionCount, kLightTherapyCount);
}

// Unplugged mid-transfer and plugged in again, the device goes on sending
// the first request's records through the new connection.
TEST_F(InterruptedTransfer, APluggedInAgainDeviceStillSendingIsWaitedFor) {
  Firmware().SetRecordInterval(100);
  OpenPatient();
  Tick(25);
  ASSERT_TRUE(patient().transferInProgress);
  ASSERT_TRUE(virtualLibrary.Unplug(kBenchDevicePath));
  ASSERT_EQ(windows.WindowOf(patient()), nullptr);
  ASSERT_TRUE(virtualLibrary.Plug(kBenchDevicePath));
  ASSERT_TRUE(Main().Choose(ids::kDeviceList, 0));
  ASSERT_EQ(main().connected, 1);
  OpenPatient();
  // The rest of the first answer comes first, then the quiet, then the lists.
  for (int tick = 0; tick < 1000 && Patient().Items(ids::kLightTherapyRecordList).size() <
                                        static_cast<std::size_t>(kLightTherapyCount);
       ++tick) {
    Tick();
  }
  ExpectListsAsTheDeviceHoldsThem(kSleepInductionCount, kLightTherapyCount);
}

// Cut short on one device, the user works with another, then comes back:
// the first device has gone on sending its answer meanwhile.
TEST_F(InterruptedTransfer, ADeviceLeftMidTransferForAnotherIsWaitedForOnReturn) {
  Firmware().SetRecordInterval(100);
  device::VirtualDeviceConfig other = SaneOmbrel(kSecondDevicePath);
  other.behaviour.recordIntervalMs = kRecordIntervalMs;
  other.state.lightTherapyRecords = Measurements(3, 2);
  ASSERT_TRUE(virtualLibrary.AddDevice(std::move(other)));
  OpenPatient();
  Tick(25);
  ASSERT_TRUE(patient().transferInProgress);
  ASSERT_TRUE(Patient().PressEscape());
  ASSERT_TRUE(Main().Choose(ids::kDeviceList, 1));
  OpenPatient();
  for (int tick = 0; tick < 100 && Patient().Items(ids::kLightTherapyRecordList).size() < 2;
       ++tick) {
    Tick();
  }
  ASSERT_EQ(Patient().Items(ids::kLightTherapyRecordList), LinesOf(Measurements(3, 2)));
  ASSERT_TRUE(Patient().PressEscape());

  ASSERT_TRUE(Main().Choose(ids::kDeviceList, 0));
  OpenPatient();
  for (int tick = 0; tick < 1000 && Patient().Items(ids::kLightTherapyRecordList).size() <
                                        static_cast<std::size_t>(kLightTherapyCount);
       ++tick) {
    Tick();
  }
  ExpectListsAsTheDeviceHoldsThem(kSleepInductionCount, kLightTherapyCount);
}

struct ReopenCase {
  const char* name;
  std::uint32_t recordIntervalMs;
  int sleepInduction;
  int lightTherapy;
  int ticksOpen;  // how long the first opening lasted
};

void PrintTo(const ReopenCase& c, std::ostream* out) { *out << c.name; }

class ReopenedAtOnce : public AppFixture, public ::testing::WithParamInterface<ReopenCase> {
 protected:
  CHID_PatDlg& patient() { return app.patientDialog; }
  MemoryWindow& Patient() { return *windows.WindowOf(patient()); }
};

// The device is still answering the first request when the dialog opens
// again: the new lists must be the device's, from its first record.
TEST_P(ReopenedAtOnce, ListsTheDevicesRecordsFromTheFirstOneInOrder) {
  const ReopenCase& c = GetParam();
  device::VirtualDeviceConfig config = SaneOmbrel();
  config.behaviour.recordIntervalMs = c.recordIntervalMs;
  config.state.sleepInductionRecords = Measurements(1, c.sleepInduction);
  config.state.lightTherapyRecords = Measurements(2, c.lightTherapy);
  StartConnected(std::move(config));
  ASSERT_NE(Open(ids::kCmdPatient, patient()), nullptr);
  Tick(c.ticksOpen);
  ASSERT_TRUE(patient().transferInProgress) << "the first transfer ended before the cut";
  ASSERT_TRUE(Patient().PressEscape());
  ASSERT_NE(Open(ids::kCmdPatient, patient()), nullptr);

  // Bounded by the rest of the first stream, the quiet after it and a whole new list.
  const int bound = 2 * (c.sleepInduction + c.lightTherapy) *
                        static_cast<int>(c.recordIntervalMs / kTickMs + 1) + 500;
  int tick = 0;
  while (Patient().Items(ids::kLightTherapyRecordList).size() <
             static_cast<std::size_t>(c.lightTherapy) ||
         Patient().Items(ids::kSleepInductionRecordList).size() <
             static_cast<std::size_t>(c.sleepInduction)) {
    ASSERT_LT(++tick, bound) << "the reopened dialog never completed: "
                             << patient().sleepInductionReceived << " / "
                             << patient().lightTherapyReceived << " received";
    Tick();
  }
  EXPECT_THAT(Patient().Items(ids::kSleepInductionRecordList),
              ElementsAreArray(LinesOf(Measurements(1, c.sleepInduction))));
  EXPECT_THAT(Patient().Items(ids::kLightTherapyRecordList),
              ElementsAreArray(LinesOf(Measurements(2, c.lightTherapy))));
  // And nothing more turns up once the device is done.
  Tick(bound / 4);
  EXPECT_EQ(Patient().Items(ids::kSleepInductionRecordList).size(),
            static_cast<std::size_t>(c.sleepInduction));
  EXPECT_FALSE(patient().transferInProgress);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReopenedAtOnce,
    ::testing::Values(
        // A record every 100 ms: Escape after three records.
        ReopenCase{"SlowDeviceAfterThreeRecords", 100, 12, 4, 31},
        // Before the first record came: the device's pace is not known yet.
        ReopenCase{"SlowDeviceBeforeAnyRecord", 100, 12, 4, 3},
        // Full lists at a record a millisecond, cut 0.1 to 0.4 s in.
        ReopenCase{"FullListsAfterATenthOfASecond", 1, 255, 255, 10},
        ReopenCase{"FullListsAfterAQuarterOfASecond", 1, 255, 255, 25},
        ReopenCase{"FullListsAfterFourTenths", 1, 255, 255, 40}),
    [](const ::testing::TestParamInfo<ReopenCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ombrel::testing
