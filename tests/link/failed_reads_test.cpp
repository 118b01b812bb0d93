// SPDX-License-Identifier: GPL-3.0-or-later
// Each input report failing in turn: what reading everything after a
// connection and the clock poll still exchange, and what they still show.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "device/hid_constants.h"
#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

constexpr std::uint8_t kNoFailure = 0;
constexpr char kEveryRead[] = "R08 R09 R0A R0B R0C R0D R0E";
constexpr char kStaleMark[] = "--";

struct FailedRead {
  const char* name;
  std::uint8_t failing;  // the input report that fails, or kNoFailure
  const char* readAll;   // the exchanges of reading everything
  bool clockShown;
  bool alarmShown;
  bool settingsShown;
  bool ledTaken;
  bool usageTaken;
  const char* poll;  // the exchanges of the clock poll
  bool pollShowsClock;
};

// Every value differs from the record the dialog starts with.
device::VirtualDeviceConfig DistinctOmbrel() {
  device::VirtualDeviceConfig config = SaneOmbrel();
  config.state.clock = {56, 34, 12, 3, 15, 6, 18, 1};
  config.state.alarm = {0, 30, 7, 1, 1, 0x80, 0};
  config.state.settings.melodyIndex = 5;
  config.state.settings.languageIndex = 2;
  config.state.ledTest.red = 0x1234;
  config.state.usage.sleepInductionDays = 3;
  return config;
}

class FailedReadTest : public AppFixture, public ::testing::WithParamInterface<FailedRead> {
 protected:
  // The row's report fails once, at its next request.
  void FailTheRowsReport() {
    Faults().Clear();
    if (GetParam().failing == kNoFailure) return;
    Faults().FailNext(device::FaultPoint::InputReport, 1, device::kHidTransferFailed,
                      GetParam().failing);
  }
};

TEST_P(FailedReadTest, EachGroupStopsAtItsOwnFailureAndOnlyWhatWasReadIsShown) {
  const FailedRead& row = GetParam();
  StartWith(DistinctOmbrel());
  recorder.Clear();
  FailTheRowsReport();
  ASSERT_TRUE(Main().Choose(ids::kDeviceList, 0));
  ASSERT_EQ(main().connected, 1);

  EXPECT_EQ(recorder.Sequence(), row.readAll);
  EXPECT_EQ(Main().GetText(ids::kHourEdit), row.clockShown ? "12" : "00");
  EXPECT_EQ(Main().GetText(ids::kYearEdit), row.clockShown ? "2118" : "2017");
  EXPECT_EQ(Main().GetText(ids::kAlarmHourEdit), row.alarmShown ? "07" : "00");
  EXPECT_EQ(Main().GetCheck(ids::kAlarmOnCheck), row.alarmShown ? 1 : 0);
  EXPECT_EQ(Main().GetCurSel(ids::kMelodyList), row.settingsShown ? 5 : 1);
  EXPECT_EQ(Main().GetText(ids::kConnectButton), row.settingsShown ? "Disconnect" : "Déconnecter");
  EXPECT_EQ(record().ledRed, row.ledTaken ? 0x1234 : 0);
  EXPECT_EQ(record().sleepInductionUsageDays, row.usageTaken ? 3 : 0);

  // Reading everything succeeds only when every read did.
  FailTheRowsReport();
  EXPECT_EQ(main().ReadAll(), row.failing == kNoFailure);
}

TEST_P(FailedReadTest, TheClockPollShowsOnlyAClockReadWholeAndComesBackFortyTicksLater) {
  const FailedRead& row = GetParam();
  StartConnected(DistinctOmbrel());
  // Marks the hour edit, so a refresh of the clock shows.
  Main().SetText(ids::kHourEdit, kStaleMark);
  FailTheRowsReport();
  Tick();
  EXPECT_EQ(recorder.Sequence(), row.poll);
  EXPECT_EQ(Main().GetText(ids::kHourEdit), row.pollShowsClock ? "12" : kStaleMark);

  // Successful or not, the next poll comes on the fortieth tick.
  for (int tick = 1; tick < kPollIntervalTicks; ++tick) {
    recorder.Clear();
    Tick();
    ASSERT_EQ(recorder.Sequence(), "") << "tick " << tick;
  }
  Tick();
  EXPECT_EQ(recorder.Sequence(), "R08 R09");
  EXPECT_EQ(Main().GetText(ids::kHourEdit), "12");
}

INSTANTIATE_TEST_SUITE_P(
    EachInputReport, FailedReadTest,
    ::testing::Values(FailedRead{"None", kNoFailure, kEveryRead, true, true, true, true, true,
                                 "R08 R09", true},
                      FailedRead{"Clock", device::kReportClockIn, "R08 R0A R0B R0C R0D R0E", false,
                                 true, true, true, true, "R08", false},
                      FailedRead{"Century", device::kReportCenturyIn, kEveryRead, false, true, true,
                                 true, true, "R08 R09", false},
                      FailedRead{"Alarm", device::kReportAlarmIn, kEveryRead, true, false, true,
                                 true, true, "R08 R09", true},
                      FailedRead{"Settings", device::kReportSettingsIn, "R08 R09 R0A R0B R0D R0E",
                                 true, true, false, true, true, "R08 R09", true},
                      FailedRead{"Status", device::kReportStatusIn, kEveryRead, true, true, false,
                                 true, true, "R08 R09", true},
                      FailedRead{"LedTest", device::kReportLedTestIn, kEveryRead, true, true, true,
                                 false, true, "R08 R09", true},
                      FailedRead{"Usage", device::kReportUsageIn, kEveryRead, true, true, true,
                                 true, false, "R08 R09", true}),
    [](const ::testing::TestParamInfo<FailedRead>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ombrel::testing
