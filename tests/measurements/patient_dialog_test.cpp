// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement transfer and the patient dialog against the real main
// dialog and a virtual Ombrel.
#include "measurements/patient_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/measurement_reports.h"
#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

constexpr char kFirstLine[] = "1. 05/03/17 - 22:50 - 30mn 00s";

// The n-th measurement (from 1): the first is 22:50 on 05/03/17, 30 minutes.
device::MeasurementRecord Measurement(int n) {
  return {static_cast<std::uint16_t>(2250 + n - 1), 317, static_cast<std::uint8_t>(5 + n - 1),
          static_cast<std::uint16_t>(1800 + n - 1)};
}

std::vector<device::MeasurementRecord> Measurements(int count) {
  std::vector<device::MeasurementRecord> list;
  for (int n = 1; n <= count; ++n) list.push_back(Measurement(n));
  return list;
}

// The device sends its records as soon as it is asked.
device::VirtualDeviceConfig OmbrelWithMeasurements(int sleepInduction, int lightTherapy) {
  device::VirtualDeviceConfig config = SaneOmbrel();
  config.behaviour.recordIntervalMs = 0;
  config.state.sleepInductionRecords = Measurements(sleepInduction);
  config.state.lightTherapyRecords = Measurements(lightTherapy);
  return config;
}

std::vector<std::uint8_t> RecordReport(std::uint8_t reportId, const device::MeasurementRecord& m) {
  std::vector<std::uint8_t> report(device::kMeasurementRecordReportBytes);
  device::EncodeMeasurementRecord(reportId, m, report);
  return report;
}

class PatientDialogTest : public AppFixture {
 protected:
  void OpenPatient() {
    ASSERT_NE(Open(ids::kCmdPatient, patient()), nullptr);
    recorder.Clear();
  }
  CHID_PatDlg& patient() { return app.patientDialog; }
  MemoryWindow& Patient() { return *windows.WindowOf(patient()); }
  std::vector<std::string> SleepInductionLines() {
    return Patient().Items(ids::kSleepInductionRecordList);
  }
  std::vector<std::string> LightTherapyLines() {
    return Patient().Items(ids::kLightTherapyRecordList);
  }
  // The command byte of every measurement command sent.
  std::vector<int> Commands() {
    std::vector<int> commands;
    for (const auto& report : recorder.SentWithId(device::kReportMeasurementCommand)) {
      commands.push_back(report.at(1));
    }
    return commands;
  }
};

TEST_F(PatientDialogTest, EmptyListsAreNeverRequested) {
  StartConnected(OmbrelWithMeasurements(0, 0));
  OpenPatient();
  Tick(20);

  EXPECT_THAT(Commands(), IsEmpty());
  EXPECT_THAT(SleepInductionLines(), IsEmpty());
  EXPECT_THAT(LightTherapyLines(), IsEmpty());
  EXPECT_EQ(Patient().GetText(ids::kSleepInductionReceivedCount), "0");
  EXPECT_EQ(Patient().GetText(ids::kLightTherapyDeviceCount), "0");
  EXPECT_FALSE(patient().transferInProgress);
}

TEST_F(PatientDialogTest, OneListIsRequestedOnceAndListedWhenItsLastRecordArrived) {
  StartConnected(OmbrelWithMeasurements(3, 0));
  OpenPatient();

  // The hidden "Data" button runs the same poll as the timer.
  patient().OnNotify(ui::Notify::Clicked, ids::kDataButton);
  EXPECT_THAT(Commands(), ElementsAre(device::kSendSleepInductionRecords));
  EXPECT_EQ(main().measurementSelector, 0);
  // All three arrived in that poll's read, which timed out short of its count.
  EXPECT_EQ(recorder.interruptStatuses.back(), device::kHidReadTimedOut);
  EXPECT_FALSE(patient().transferInProgress);
  ASSERT_THAT(SleepInductionLines(), SizeIs(3));
  EXPECT_EQ(SleepInductionLines()[0], kFirstLine);
  EXPECT_THAT(SleepInductionLines()[2], StartsWith("3. 07/03/17 - 22:52 - "));
  EXPECT_EQ(Patient().GetText(ids::kSleepInductionDeviceCount), "3");
  EXPECT_EQ(Patient().GetText(ids::kSleepInductionReceivedCount), "3");
  EXPECT_EQ(Patient().GetText(ids::kLightTherapyDeviceCount), "0");

  Tick(20);
  EXPECT_THAT(Commands(), SizeIs(1));
  EXPECT_THAT(SleepInductionLines(), SizeIs(3));
}

TEST_F(PatientDialogTest, ARisingCountRequestsBothListsAndAppendsOnlyTheNewLine) {
  StartConnected(OmbrelWithMeasurements(3, 2));
  OpenPatient();
  Tick();
  ASSERT_THAT(SleepInductionLines(), SizeIs(3));
  recorder.Clear();

  Firmware().SetMeasurements(Measurements(4), Measurements(2));
  Tick();
  EXPECT_THAT(Commands(),
              ElementsAre(device::kSendSleepInductionRecords, device::kSendLightTherapyRecords));
  ASSERT_THAT(SleepInductionLines(), SizeIs(4));
  EXPECT_EQ(SleepInductionLines()[0], kFirstLine);
  EXPECT_THAT(SleepInductionLines()[3], StartsWith("4. 08/03/17"));
  EXPECT_THAT(LightTherapyLines(), SizeIs(2));
}

TEST_F(PatientDialogTest, AnEraseEmptiesItsListAtTheNextPollAndNewRecordsStartAtLineOne) {
  StartConnected(OmbrelWithMeasurements(2, 2));
  OpenPatient();
  Tick();
  ASSERT_THAT(LightTherapyLines(), SizeIs(2));
  recorder.Clear();

  ASSERT_TRUE(Patient().Click(ids::kEraseLightTherapyButton));
  EXPECT_THAT(Commands(), ElementsAre(device::kEraseLightTherapyRecords));
  // The list box waits for the device's smaller count.
  EXPECT_THAT(LightTherapyLines(), SizeIs(2));

  Tick();
  EXPECT_THAT(LightTherapyLines(), IsEmpty());
  EXPECT_EQ(Patient().GetText(ids::kLightTherapyReceivedCount), "0");
  EXPECT_THAT(SleepInductionLines(), SizeIs(2));

  Firmware().SetMeasurements(Measurements(2), Measurements(1));
  Tick();
  EXPECT_THAT(LightTherapyLines(), ElementsAre(kFirstLine));
}

TEST_F(PatientDialogTest, EraseSleepInductionSendsItsOwnCommand) {
  StartConnected(OmbrelWithMeasurements(2, 0));
  OpenPatient();
  Tick();
  recorder.Clear();

  ASSERT_TRUE(Patient().Click(ids::kEraseSleepInductionButton));
  EXPECT_THAT(Commands(), ElementsAre(device::kEraseSleepInductionRecords));
  Tick();
  EXPECT_THAT(SleepInductionLines(), IsEmpty());
}

TEST_F(PatientDialogTest, ReportsOfOtherKindsInTheStreamAreSkipped) {
  device::VirtualDeviceConfig config = OmbrelWithMeasurements(2, 0);
  // The list goes out during the tick after the request, not at once.
  config.behaviour.recordIntervalMs = 3;
  StartConnected(std::move(config));
  OpenPatient();
  Tick();
  Faults().InjectInterruptReport({0x1E, 0x08, 0xCA, 0x01, 0x3D, 0x05, 0x07, 0x08});
  Tick();

  ASSERT_THAT(SleepInductionLines(), SizeIs(2));
  EXPECT_EQ(SleepInductionLines()[0], kFirstLine);
  EXPECT_EQ(patient().sleepInductionReceived, 2);
}

TEST_F(PatientDialogTest, AFailedInterruptReadTakesNothingAndTheNextPollReadsAgain) {
  StartConnected(OmbrelWithMeasurements(2, 0));
  // The first read drops leftovers before the request; the second is the transfer's.
  Faults().FailNext(device::FaultPoint::InterruptRead, 2, device::kHidDeviceError);
  OpenPatient();

  // The failed read leaves a buffer of records and their byte count behind.
  Tick();
  EXPECT_THAT(recorder.interruptStatuses,
              ElementsAre(device::kHidDeviceError, device::kHidDeviceError));
  EXPECT_TRUE(patient().transferInProgress);
  EXPECT_EQ(patient().sleepInductionReceived, 0);
  Tick();
  EXPECT_THAT(SleepInductionLines(), SizeIs(2));
  EXPECT_THAT(Commands(), SizeIs(1));
}

TEST_F(PatientDialogTest, TheMeasurementOperationsSayWhetherTheyDidTheirWork) {
  StartConnected(OmbrelWithMeasurements(2, 0));
  OpenPatient();  // no tick: the dialog's poll stays out of the way

  main().measurementSelector = device::kSendSleepInductionRecords;
  Faults().FailNext(device::FaultPoint::FeatureReport, 1, device::kHidDeviceError);
  EXPECT_FALSE(main().SendMeasurementCommand());
  EXPECT_EQ(main().measurementSelector, device::kSendSleepInductionRecords);
  EXPECT_TRUE(main().SendMeasurementCommand());
  EXPECT_EQ(main().measurementSelector, 0);

  Faults().FailNext(device::FaultPoint::InterruptRead, 1, device::kHidDeviceError);
  EXPECT_FALSE(main().ReadMeasurementRecords());
  EXPECT_EQ(patient().sleepInductionReceived, 0);
  EXPECT_TRUE(main().ReadMeasurementRecords());
  EXPECT_EQ(patient().sleepInductionReceived, 2);
  // Nothing more has arrived.
  EXPECT_FALSE(main().ReadMeasurementRecords());
  EXPECT_THAT(Commands(),
              ElementsAre(device::kSendSleepInductionRecords, device::kSendSleepInductionRecords));
}

TEST_F(PatientDialogTest, ALibraryThatAllowsNoReportPerReadIsNotAskedAndNothingIsTaken) {
  device::VirtualDeviceConfig config = OmbrelWithMeasurements(2, 0);
  config.descriptor.maxReportRequest = 0;
  StartConnected(std::move(config));
  OpenPatient();

  EXPECT_FALSE(main().ReadMeasurementRecords());
  EXPECT_THAT(recorder.interruptStatuses, IsEmpty());
  EXPECT_EQ(patient().sleepInductionReceived, 0);
}

TEST_F(PatientDialogTest, ARecordBeyondTheAnnouncedCountIsNeverListedAndTheListsAreAskedAgain) {
  device::VirtualDeviceConfig config = OmbrelWithMeasurements(3, 0);
  // The list goes out during the tick after the request, not at once.
  config.behaviour.recordIntervalMs = 3;
  StartConnected(std::move(config));
  OpenPatient();
  Tick();
  // A record no request accounts for arrives ahead of the list.
  Faults().InjectInterruptReport(RecordReport(device::kReportSleepInductionRecord, Measurement(9)));

  // Four records for a list of three: the transfer is dropped, nothing listed.
  Tick();
  EXPECT_FALSE(patient().transferInProgress);
  EXPECT_EQ(patient().sleepInductionReceived, 0);
  EXPECT_THAT(SleepInductionLines(), IsEmpty());

  // Once the device is quiet the list is asked for again and comes whole.
  Firmware().SetMeasurements(Measurements(4), {});
  for (int tick = 0; tick < 100 && SleepInductionLines().empty(); ++tick) Tick();
  EXPECT_THAT(Commands(), ElementsAre(device::kSendSleepInductionRecords,
                                      device::kSendSleepInductionRecords));
  EXPECT_THAT(patient().sleepInductionRecords, ElementsAre(Measurement(1), Measurement(2),
                                                           Measurement(3), Measurement(4)));
  ASSERT_THAT(SleepInductionLines(), SizeIs(4));
  EXPECT_EQ(SleepInductionLines()[0], kFirstLine);
}

// The device answers a request with the list as it stood; a use recorded
// meanwhile would leave the transfer waiting for ever for a record never sent.
TEST_F(PatientDialogTest, AUseRecordedDuringTheTransferIsFetchedByAskingAgain) {
  device::VirtualDeviceConfig config = OmbrelWithMeasurements(3, 0);
  config.behaviour.recordIntervalMs = 30;
  StartConnected(std::move(config));
  OpenPatient();
  Tick(2);
  ASSERT_TRUE(patient().transferInProgress);
  Firmware().SetMeasurements(Measurements(4), {});
  for (int tick = 0; tick < 200 && SleepInductionLines().size() < 4; ++tick) Tick();
  ASSERT_THAT(SleepInductionLines(), SizeIs(4));
  EXPECT_EQ(SleepInductionLines()[0], kFirstLine);
  EXPECT_THAT(SleepInductionLines()[3], StartsWith("4. "));
}

// Lines listed by an earlier transfer go when the device erases its list
// while the next transfer runs, though that one has received nothing.
TEST_F(PatientDialogTest, AnEraseDuringALaterTransferEmptiesTheLinesListedBefore) {
  device::VirtualDeviceConfig config = OmbrelWithMeasurements(0, 5);
  config.behaviour.recordIntervalMs = 30;
  StartConnected(std::move(config));
  OpenPatient();
  for (int tick = 0; tick < 100 && LightTherapyLines().size() < 5; ++tick) Tick();
  ASSERT_THAT(LightTherapyLines(), SizeIs(5));
  Firmware().SetMeasurements({}, Measurements(6));
  Tick();
  ASSERT_TRUE(patient().transferInProgress);
  Firmware().SetMeasurements({}, {});
  Tick(5);
  EXPECT_FALSE(patient().transferInProgress);
  EXPECT_THAT(LightTherapyLines(), IsEmpty());
  EXPECT_EQ(Patient().GetText(ids::kLightTherapyReceivedCount), "0");
}

TEST_F(PatientDialogTest, RecordsAreWalkedAtTheDevicesReportSize) {
  device::VirtualDeviceConfig config = OmbrelWithMeasurements(3, 1);
  config.descriptor.inputReportSize = 64;
  StartConnected(std::move(config));
  OpenPatient();
  Tick();

  EXPECT_THAT(SleepInductionLines(), SizeIs(3));
  EXPECT_THAT(LightTherapyLines(), ElementsAre(kFirstLine));
}

TEST_F(PatientDialogTest, AByteCountBeyondTheBufferIsNeverReadPast) {
  StartConnected(OmbrelWithMeasurements(2, 0));
  recorder.claimedInterruptBytes = 0xFFFFFFFF;
  OpenPatient();
  Tick();

  EXPECT_EQ(patient().sleepInductionReceived, 2);
  EXPECT_THAT(SleepInductionLines(), SizeIs(2));
}

TEST_F(PatientDialogTest, AFeatureReportTooShortForTheCommandIsNotSent) {
  device::VirtualDeviceConfig config = OmbrelWithMeasurements(2, 0);
  config.descriptor.featureReportSize = 1;
  StartConnected(std::move(config));
  OpenPatient();
  Tick(5);

  EXPECT_THAT(recorder.SentWithId(device::kReportMeasurementCommand), IsEmpty());
  // The command waits in the selector, as after any failed send.
  EXPECT_EQ(main().measurementSelector, device::kSendSleepInductionRecords);
  EXPECT_TRUE(patient().transferInProgress);
  EXPECT_THAT(SleepInductionLines(), IsEmpty());
  // A command that could not be written is a failed send.
  EXPECT_FALSE(main().SendMeasurementCommand());
  EXPECT_THAT(recorder.SentWithId(device::kReportMeasurementCommand), IsEmpty());
}

TEST_F(PatientDialogTest, AFailedCommandKeepsItsSelectorAndTheTransferWaits) {
  StartConnected(OmbrelWithMeasurements(2, 0));
  Faults().FailNext(device::FaultPoint::FeatureReport, 1, device::kHidDeviceError);
  OpenPatient();
  Tick(5);

  EXPECT_THAT(Commands(), SizeIs(1));
  EXPECT_EQ(main().measurementSelector, device::kSendSleepInductionRecords);
  EXPECT_TRUE(patient().transferInProgress);
}

TEST_F(PatientDialogTest, WithoutADeviceThePollDoesNothing) {
  StartWith(OmbrelWithMeasurements(2, 0));
  OpenPatient();
  Tick(5);

  EXPECT_THAT(recorder.Sent(), IsEmpty());
  EXPECT_FALSE(patient().transferInProgress);
  EXPECT_EQ(Patient().GetText(ids::kSleepInductionDeviceCount), "0");
}

TEST_F(PatientDialogTest, OpeningClearsTheCountersAndALeftoverTransfer) {
  StartConnected(OmbrelWithMeasurements(2, 1));
  patient().transferInProgress = true;
  patient().sleepInductionReceived = 2;
  patient().sleepInductionListed = 2;
  OpenPatient();

  EXPECT_EQ(main().patientDialogWindow, &Patient());
  EXPECT_FALSE(patient().transferInProgress);
  EXPECT_EQ(patient().sleepInductionReceived, 0);
  EXPECT_EQ(patient().sleepInductionListed, 0);
  EXPECT_TRUE(Patient().TimerRunning(ids::kPatientTimer));
  Tick();
  EXPECT_THAT(Commands(),
              ElementsAre(device::kSendSleepInductionRecords, device::kSendLightTherapyRecords));
  EXPECT_THAT(SleepInductionLines(), SizeIs(2));
}

TEST_F(PatientDialogTest, ReopeningListsEverythingAgainFromLineOne) {
  StartConnected(OmbrelWithMeasurements(2, 0));
  OpenPatient();
  Tick();
  ASSERT_TRUE(Patient().PressEscape());
  ASSERT_EQ(windows.WindowOf(patient()), nullptr);
  EXPECT_EQ(main().patientDialogWindow, nullptr);

  OpenPatient();
  EXPECT_THAT(SleepInductionLines(), IsEmpty());
  EXPECT_EQ(Patient().GetText(ids::kSleepInductionReceivedCount), "");
  Tick();
  EXPECT_THAT(SleepInductionLines(), ElementsAre(kFirstLine, StartsWith("2. ")));
}

TEST_F(PatientDialogTest, ADisconnectionEndsTheDialog) {
  StartConnected(OmbrelWithMeasurements(2, 0));
  OpenPatient();
  ASSERT_TRUE(Main().Click(ids::kConnectButton));

  EXPECT_EQ(windows.WindowOf(patient()), nullptr);
  EXPECT_EQ(main().patientDialogWindow, nullptr);
}

}  // namespace
}  // namespace ombrel::testing
