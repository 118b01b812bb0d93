// SPDX-License-Identifier: GPL-3.0-or-later
// The parameters dialog against the real main dialog and a virtual Ombrel.
#include "parameters/parameters_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "device/virtual/virtual_ombrel_state.h"
#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The exact texts the dialog's message boxes must show; MessageTexts is compared against them word
// for word.
constexpr char kConnectFirst[] = "Please connect to a device first.";
constexpr char kEnterAnInteger[] = "Enter an integer.";

// Every control the LED test switch enables: both mode radios and the three colour labels, edits
// and spins.
constexpr std::array<int, 11> kLedTestControls{
    ids::kLedDawnRadio, ids::kLedRgbRadio, ids::kRedLabel,  ids::kGreenLabel,
    ids::kBlueLabel,    ids::kRedEdit,     ids::kGreenEdit, ids::kBlueEdit,
    ids::kRedSpin,      ids::kGreenSpin,   ids::kBlueSpin};
// The colour controls alone, which dawn mode disables while the RGB radio stays usable.
constexpr std::array<int, 9> kColourControls{ids::kRedLabel, ids::kGreenLabel, ids::kBlueLabel,
                                             ids::kRedEdit,  ids::kGreenEdit,  ids::kBlueEdit,
                                             ids::kRedSpin,  ids::kGreenSpin,  ids::kBlueSpin};

// Levels distinct enough to be told apart in the reports: red 0x1234 shows as 4660, and the
// intensities 80 and 20 give the spins the interlock ranges {1, 80} and {20, 100}.
device::DeviceRecord LitRecord() {
  device::DeviceRecord shown;
  shown.ledRed = 0x1234;
  shown.ledGreen = 0x56;
  shown.ledBlue = 0x78;
  shown.intensityMaxPercent = 80;
  shown.intensityMinPercent = 20;
  return shown;
}

class ParametersDialogTest : public AppFixture {
 protected:
  // Clears the recorder after opening so each test sees only the reports its own actions send.
  void OpenParameters() {
    ASSERT_NE(Open(ids::kCmdParameters, app.parametersDialog), nullptr);
    recorder.Clear();
  }
  // Dereferences the dialog's window, so it may be called only while the dialog is open.
  MemoryWindow& Parameters() { return *windows.WindowOf(app.parametersDialog); }

  // Names the failing control id, since one call checks many.
  void ExpectEnabled(std::span<const int> controls, bool enabled) {
    for (const int control : controls) {
      EXPECT_EQ(Parameters().IsEnabled(control), enabled) << "control " << control;
    }
  }

  // Switches the LED test on in RGB mode and forgets what that sent.
  void SwitchLedTestOn() {
    ASSERT_TRUE(Parameters().Click(ids::kLedTestCheck));
    // Read from the app's copy of the device record, which confirms switch-on picked RGB mode.
    ASSERT_EQ(record().ledRgbMode, 1);
    recorder.Clear();
  }
};

// ---- LED test on/off and modes ----

TEST_F(ParametersDialogTest, SwitchingOnSendsSettingsThenTheLedTwiceAndOffSendsTheLedAlone) {
  StartConnected(OmbrelShowing(LitRecord()));
  OpenParameters();
  ExpectEnabled(kLedTestControls, false);

  // Switch-on sends the settings first, then the LED test report twice. The last carries the id,
  // dawn flag 0, RGB flag 1, red high byte then low byte, green, blue and a zero, so 0x1234 goes
  // out as 0x12, 0x34.
  ASSERT_TRUE(Parameters().Click(ids::kLedTestCheck));
  EXPECT_THAT(recorder.SentIds(), ElementsAre(device::kReportSettingsOut, device::kReportLedTestOut,
                                              device::kReportLedTestOut));
  EXPECT_THAT(recorder.Sent().back().bytes,
              ElementsAre(device::kReportLedTestOut, 0, 1, 0x12, 0x34, 0x56, 0x78, 0));
  EXPECT_EQ(Parameters().GetCheck(ids::kLedRgbRadio), 1);
  ExpectEnabled(kLedTestControls, true);

  // Cleared so the switch-off report is the only one recorded.
  recorder.Clear();
  ASSERT_TRUE(Parameters().Click(ids::kLedTestCheck));
  ASSERT_EQ(recorder.Sent().size(), 1u);
  // Both mode flags off; the levels stay for the next switch-on.
  EXPECT_THAT(recorder.Sent()[0].bytes,
              ElementsAre(device::kReportLedTestOut, 0, 0, 0x12, 0x34, 0x56, 0x78, 0));
  ExpectEnabled(kLedTestControls, false);
  // The virtual firmware holds what the switch-off report carried, so the levels survive on the
  // device too.
  EXPECT_EQ(Firmware().State().ledTest, (device::HeldLedTest{0, 0, 0x1234, 0x56, 0x78}));
}

TEST_F(ParametersDialogTest, DawnModeDisablesTheColoursUntilTheTestIsSwitchedOffAndOnAgain) {
  StartConnected(OmbrelShowing(LitRecord()));
  OpenParameters();
  SwitchLedTestOn();

  // Choosing dawn sends the settings and one LED test report, not the pair that switch-on sends.
  ASSERT_TRUE(Parameters().Click(ids::kLedDawnRadio));
  EXPECT_THAT(recorder.SentIds(),
              ElementsAre(device::kReportSettingsOut, device::kReportLedTestOut));
  EXPECT_EQ(recorder.Sent().back().at(1), 1);  // dawn
  EXPECT_EQ(recorder.Sent().back().at(2), 0);  // RGB
  // Dawn mode leaves the RGB radio enabled so the user can choose RGB again.
  ExpectEnabled(kColourControls, false);
  EXPECT_TRUE(Parameters().IsEnabled(ids::kLedRgbRadio));

  // Off then on again: dawn stays chosen in the window and in the record, yet the colour controls
  // come back enabled.
  ASSERT_TRUE(Parameters().Click(ids::kLedTestCheck));
  ASSERT_TRUE(Parameters().Click(ids::kLedTestCheck));
  EXPECT_EQ(Parameters().GetCheck(ids::kLedDawnRadio), 1);
  EXPECT_EQ(record().ledDawnMode, 1);
  ExpectEnabled(kColourControls, true);
}

TEST_F(ParametersDialogTest, WithoutADeviceAClickWarnsSendsNothingAndKeepsItsNewState) {
  StartWith(OmbrelShowing(LitRecord()));
  OpenParameters();

  // StartWith left the device unconnected, so the click only warns.
  ASSERT_TRUE(Parameters().Click(ids::kLedTestCheck));
  EXPECT_THAT(MessageTexts(), ElementsAre(kConnectFirst));
  EXPECT_THAT(recorder.Sent(), IsEmpty());
  EXPECT_EQ(Parameters().GetCheck(ids::kLedTestCheck), 1);
  // Nothing may be switched without a device.
  ExpectEnabled(kLedTestControls, false);
}

TEST_F(ParametersDialogTest, TheCheckBoxReopensAsLeftWhileTheModeButtonsOpenUnchecked) {
  StartConnected(OmbrelShowing(LitRecord()));
  OpenParameters();
  SwitchLedTestOn();
  // Escape closes the window and clears the main dialog's pointer to it.
  ASSERT_TRUE(Parameters().PressEscape());
  ASSERT_EQ(windows.WindowOf(app.parametersDialog), nullptr);
  EXPECT_EQ(main().parametersDialogWindow, nullptr);

  OpenParameters();
  EXPECT_EQ(Parameters().GetCheck(ids::kLedTestCheck), 1);
  EXPECT_EQ(Parameters().GetCheck(ids::kLedRgbRadio), 0);
  EXPECT_EQ(Parameters().GetCheck(ids::kLedDawnRadio), 0);
  // The controls follow the check box, not the cleared radios.
  ExpectEnabled(kLedTestControls, true);
  EXPECT_THAT(recorder.Sent(), IsEmpty());
}

TEST_F(ParametersDialogTest, ADeviceInRgbModeStillOpensWithTheTestSwitchAndModesCleared) {
  device::DeviceRecord shown = LitRecord();
  shown.ledRgbMode = 1;
  StartConnected(OmbrelShowing(shown));
  ASSERT_EQ(record().ledRgbMode, 1);
  // Opened without OpenParameters, so the recorder is not cleared after opening; a report sent
  // while opening would fail the empty check below.
  ASSERT_NE(Open(ids::kCmdParameters, app.parametersDialog), nullptr);

  EXPECT_EQ(Parameters().GetCheck(ids::kLedTestCheck), 0);
  EXPECT_EQ(Parameters().GetCheck(ids::kLedRgbRadio), 0);
  EXPECT_EQ(Parameters().GetCheck(ids::kLedDawnRadio), 0);
  ExpectEnabled(kLedTestControls, false);
  EXPECT_THAT(recorder.Sent(), IsEmpty());
}

TEST_F(ParametersDialogTest, OpeningShowsTheRecordAndADisconnectionEndsTheDialog) {
  device::DeviceRecord shown = LitRecord();
  shown.batteryConnectionCount = 7;
  shown.batteryFullChargeCount = 9;
  shown.sleepInductionUsageDays = 1;
  shown.sleepInductionUsageHours = 2;
  shown.sleepInductionUsageMinutes = 30;
  shown.lightTherapyUsageMinutes = 75;
  StartConnected(OmbrelShowing(shown));
  OpenParameters();

  EXPECT_EQ(main().parametersDialogWindow, &Parameters());
  // The edit shows red in decimal (0x1234 is 4660), and the trackbar takes the raw value over the
  // full 16-bit range.
  EXPECT_EQ(Parameters().GetText(ids::kRedEdit), "4660");
  EXPECT_EQ(Parameters().GetPos(ids::kRedTrackbar), 0x1234);
  EXPECT_EQ(Parameters().GetRange(ids::kRedTrackbar), (ui::Range{0, 65535}));
  EXPECT_EQ(Parameters().GetText(ids::kIntensityMaxEdit), "80");
  EXPECT_EQ(Parameters().GetText(ids::kIntensityMinEdit), "20");
  EXPECT_EQ(Parameters().GetText(ids::kConnectionCountText), "7");
  EXPECT_EQ(Parameters().GetText(ids::kFullChargeCountText), "9");
  // The usage text pluralises above one and does not carry minutes into hours: 75 minutes stay "75
  // mins" rather than 1 hr, 15 mins.
  EXPECT_EQ(Parameters().GetText(ids::kSleepInductionUsageText), "1 jour, 2 hrs, 30 mins");
  EXPECT_EQ(Parameters().GetText(ids::kLightTherapyUsageText), "0 jour, 0 hr, 75 mins");
  // The red spin has a single acceleration entry stepping by 100, the delta the accelerated rows
  // use.
  EXPECT_THAT(Parameters().SpinAccel(ids::kRedSpin),
              ElementsAre(::testing::Field(&ui::SpinAccel::increment, 100)));

  // Unplugging drops the connection, which ends the dialog and clears main's pointer to its
  // window.
  ASSERT_TRUE(virtualLibrary.Unplug(kBenchDevicePath));
  ASSERT_EQ(main().connected, 0);
  EXPECT_EQ(windows.WindowOf(app.parametersDialog), nullptr);
  EXPECT_EQ(main().parametersDialogWindow, nullptr);
}

// ---- Colour spins ----

struct ColourStep {
  const char* name;
  int spin;
  int edit;
  int trackbar;
  int startLevel;
  int delta;
  int level;
  std::array<std::uint8_t, 3> sentBytes;  // bytes 3 and 4 (red) or 5 or 6 (green, blue)
};

class ColourSpinTest : public ParametersDialogTest,
                       public ::testing::WithParamInterface<ColourStep> {};

TEST_P(ColourSpinTest, WrapsInTheFieldsWidthAndSendsAtOnce) {
  const ColourStep& step = GetParam();
  device::DeviceRecord shown;
  // Only the stepped colour starts at its level. The others are zero, so their report bytes are
  // zero too.
  shown.ledRed = static_cast<std::uint16_t>(step.spin == ids::kRedSpin ? step.startLevel : 0);
  shown.ledGreen = static_cast<std::uint8_t>(step.spin == ids::kGreenSpin ? step.startLevel : 0);
  shown.ledBlue = static_cast<std::uint8_t>(step.spin == ids::kBlueSpin ? step.startLevel : 0);
  StartConnected(OmbrelShowing(shown));
  OpenParameters();
  SwitchLedTestOn();

  // One click with the given delta; the edit's text and the trackbar must both follow the new
  // level.
  ASSERT_TRUE(Parameters().ClickSpin(step.spin, step.delta));
  EXPECT_EQ(Parameters().GetText(step.edit), std::to_string(step.level));
  EXPECT_EQ(Parameters().GetPos(step.trackbar), step.level);
  ASSERT_EQ(recorder.Sent().size(), 1u);
  const Exchange led = recorder.Sent()[0];
  EXPECT_EQ(led.id(), device::kReportLedTestOut);
  // Red's two bytes plus green's or blue's byte give three bytes per row. Red at 65500 plus 100
  // wraps to 64 and goes out as 0, 64 with green 0; blue at 0 minus 1 wraps to 255 at byte 6.
  EXPECT_EQ((std::array<std::uint8_t, 3>{led.at(3), led.at(4),
                                         step.spin == ids::kBlueSpin ? led.at(6) : led.at(5)}),
            step.sentBytes);
  // One step, one send: nothing is left for the deferred writes.
  EXPECT_EQ(main().ledWritePending, 0);
}

// The wrap values are the level rules' own table; these rows show the wiring
// to the edit, the trackbar and the bytes of the report.
INSTANTIATE_TEST_SUITE_P(Wiring, ColourSpinTest,
                         ::testing::Values(ColourStep{"RedAcceleratedPastTop",
                                                      ids::kRedSpin,
                                                      ids::kRedEdit,
                                                      ids::kRedTrackbar,
                                                      65500,
                                                      100,
                                                      64,
                                                      {0, 64, 0}},
                                           ColourStep{"BlueDownFromZero",
                                                      ids::kBlueSpin,
                                                      ids::kBlueEdit,
                                                      ids::kBlueTrackbar,
                                                      0,
                                                      -1,
                                                      255,
                                                      {0, 0, 255}}),
                         [](const ::testing::TestParamInfo<ColourStep>& row) {
                           // Names each instance after its row.
                           return std::string(row.param.name);
                         });

// ---- Intensity spins ----

TEST_F(ParametersDialogTest, IntensitySpinsStopAtEachOthersValueAndWrapThere) {
  StartConnected(OmbrelShowing(LitRecord()));
  OpenParameters();
  // Each intensity spin is bounded by the other's value at opening: the minimum reaches up to the
  // maximum 80, and the maximum reaches down to the minimum 20.
  EXPECT_EQ(Parameters().GetRange(ids::kIntensityMinSpin), (ui::Range{1, 80}));
  EXPECT_EQ(Parameters().GetRange(ids::kIntensityMaxSpin), (ui::Range{20, 100}));

  // Held down to the interlock, then one more step wraps to the far end.
  ASSERT_TRUE(Parameters().ClickSpin(ids::kIntensityMaxSpin, -60));
  EXPECT_EQ(record().intensityMaxPercent, 20);
  ASSERT_TRUE(Parameters().ClickSpin(ids::kIntensityMaxSpin, -1));
  EXPECT_EQ(record().intensityMaxPercent, 100);
  EXPECT_EQ(Parameters().GetText(ids::kIntensityMaxEdit), "100");

  // The minimum goes from 20 up by 60 to its top, 80, and one more step wraps it to 1.
  ASSERT_TRUE(Parameters().ClickSpin(ids::kIntensityMinSpin, 60));
  ASSERT_TRUE(Parameters().ClickSpin(ids::kIntensityMinSpin, 1));
  EXPECT_EQ(record().intensityMinPercent, 1);

  // Each step is one settings report, carrying the percentages minus one.
  ASSERT_EQ(recorder.SentWithId(device::kReportSettingsOut).size(), 4u);
  // 100 goes out as 99 at byte 6, and 1 as 0 at byte 7.
  EXPECT_EQ(recorder.Sent().back().at(6), 99);
  EXPECT_EQ(recorder.Sent().back().at(7), 0);
  // The interlock is taken at opening only.
  EXPECT_EQ(Parameters().GetRange(ids::kIntensityMinSpin), (ui::Range{1, 80}));
}

// ---- Typed entries ----

TEST_F(ParametersDialogTest, ATypedLevelIsClampedStoredAndSentOnceTheUserPauses) {
  StartConnected(OmbrelShowing(LitRecord()));
  OpenParameters();
  SwitchLedTestOn();

  // Typing stores the clamped level in the record at once but leaves the edit's text and the
  // trackbar as they were; the send waits for the typing countdown.
  ASSERT_TRUE(Parameters().Type(ids::kRedEdit, "70000"));
  EXPECT_EQ(record().ledRed, 65535);
  EXPECT_EQ(Parameters().GetText(ids::kRedEdit), "70000");
  EXPECT_EQ(Parameters().GetPos(ids::kRedTrackbar), 0x1234);
  EXPECT_EQ(main().typingCountdown, kTypingCountdownTicks);
  EXPECT_EQ(main().ledWritePending, 1);
  EXPECT_THAT(recorder.Sent(), IsEmpty());

  // Once the countdown has run out, one LED test report goes, and the firmware holds the clamped
  // 65535.
  Tick(kTypingCountdownTicks);
  ASSERT_EQ(recorder.SentWithId(device::kReportLedTestOut).size(), 1u);
  EXPECT_EQ(Firmware().State().ledTest.red, 65535);
}

TEST_F(ParametersDialogTest, ANumberLongerThanAnyIntegerIsHeldAtTheRangesEnd) {
  StartConnected(OmbrelShowing(LitRecord()));
  OpenParameters();
  SwitchLedTestOn();

  // A pasted number too long for any integer is held at green's top, 255; a pasted 0 for the
  // minimum is raised to its lower end, 1.
  ASSERT_TRUE(Parameters().Paste(ids::kGreenEdit, "123456789012345678901234567890"));
  EXPECT_EQ(record().ledGreen, 255);
  ASSERT_TRUE(Parameters().Paste(ids::kIntensityMinEdit, "0"));
  EXPECT_EQ(record().intensityMinPercent, 1);
  // Intensity edits leave a settings report pending rather than an LED one.
  EXPECT_EQ(main().settingsWritePending, 1);
}

TEST_F(ParametersDialogTest, TheRgbModeTakesTheTrackbarLevelsOverTypedOnes) {
  StartConnected(OmbrelShowing(LitRecord()));
  OpenParameters();
  SwitchLedTestOn();

  // Typing moves the record's green but not the trackbar, which still holds 0x56.
  ASSERT_TRUE(Parameters().Type(ids::kGreenEdit, "99"));
  ASSERT_EQ(record().ledGreen, 99);
  // Choosing RGB takes the levels from the trackbars, so the typed 99 is dropped and 0x56 goes out
  // at byte 5.
  ASSERT_TRUE(Parameters().Click(ids::kLedRgbRadio));
  EXPECT_EQ(record().ledGreen, 0x56);
  EXPECT_EQ(recorder.Sent().back().at(5), 0x56);
}

TEST_F(ParametersDialogTest, AnEditWithoutAnIntegerStopsClicksButNotSpinSteps) {
  StartConnected(OmbrelShowing(LitRecord()));
  OpenParameters();
  SwitchLedTestOn();
  // "x7" is not an integer, and the edit keeps it while the dawn click below is refused.
  ASSERT_TRUE(Parameters().Paste(ids::kBlueEdit, "x7"));

  // The click is refused: the warning shows, focus goes to the blue edit with both characters
  // selected, dawn mode stays off and nothing is sent.
  ASSERT_TRUE(Parameters().Click(ids::kLedDawnRadio));
  EXPECT_THAT(MessageTexts(), ElementsAre(kEnterAnInteger));
  EXPECT_EQ(Parameters().focus(), ids::kBlueEdit);
  EXPECT_EQ(Parameters().EditSelection(ids::kBlueEdit), (ui::Range{0, 2}));
  EXPECT_EQ(record().ledDawnMode, 0);
  EXPECT_THAT(recorder.Sent(), IsEmpty());

  // Cleared so the next check sees only the spin step's own warning.
  windows.ClearMessageBoxes();
  // A spin step warns too but still goes through: green 0x56 plus 1 is 0x57, sent in one LED test
  // report.
  ASSERT_TRUE(Parameters().ClickSpin(ids::kGreenSpin, 1));
  EXPECT_THAT(MessageTexts(), ElementsAre(kEnterAnInteger));
  EXPECT_EQ(record().ledGreen, 0x57);
  EXPECT_THAT(recorder.SentIds(), ElementsAre(device::kReportLedTestOut));
}

// ---- Usage and battery ----

TEST_F(ParametersDialogTest, UsageResetShowsWhatTheDeviceReportsAfterItsReset) {
  device::DeviceRecord shown;
  shown.sleepInductionUsageDays = 3;
  shown.lightTherapyUsageHours = 4;
  StartConnected(OmbrelShowing(shown));
  OpenParameters();

  // The reset report carries the confirmation byte at position 1. The texts then show the device's
  // zeroed usage, with singular units for zero.
  ASSERT_TRUE(Parameters().Click(ids::kUsageResetButton));
  ASSERT_EQ(recorder.Sent().size(), 1u);
  EXPECT_EQ(recorder.Sent()[0].id(), device::kReportUsageResetOut);
  EXPECT_EQ(recorder.Sent()[0].at(1), device::kUsageResetConfirmation);
  EXPECT_EQ(Parameters().GetText(ids::kSleepInductionUsageText), "0 jour, 0 hr, 0 min");
  EXPECT_EQ(Parameters().GetText(ids::kLightTherapyUsageText), "0 jour, 0 hr, 0 min");

  // A device that still counts after its reset is shown as it reports.
  recorder.alterInputReport = [](std::span<std::uint8_t> report) {
    if (report[0] == device::kReportUsageIn) report[1] = 2;
  };
  ASSERT_TRUE(Parameters().Click(ids::kUsageResetButton));
  EXPECT_EQ(Parameters().GetText(ids::kSleepInductionUsageText), "0 jour, 0 hr, 2 mins");
}

TEST_F(ParametersDialogTest, AFailedUsageResetLeavesTheTextsAndReadsNothing) {
  device::DeviceRecord shown;
  shown.sleepInductionUsageDays = 3;
  StartConnected(OmbrelShowing(shown));
  OpenParameters();
  // Fails the next output report with the usage reset id once, with a device error.
  Faults().FailNext(device::FaultPoint::OutputReport, 1, device::kHidDeviceError,
                    device::kReportUsageResetOut);

  ASSERT_TRUE(Parameters().Click(ids::kUsageResetButton));
  // The text stays as before, and the firmware still counts 3 days.
  EXPECT_EQ(Parameters().GetText(ids::kSleepInductionUsageText), "3 jours, 0 hr, 0 min");
  EXPECT_EQ(Firmware().State().usage.sleepInductionDays, 3);
}

TEST_F(ParametersDialogTest, BatteryResetSendsTheStatusWithItsOtherFieldsAndRefreshes) {
  device::VirtualDeviceConfig config = OmbrelShowing(LitRecord());
  config.state.batteryConnectionCount = 7;
  config.state.batteryFullChargeCount = 9;
  config.state.testStateIdle = 3;  // the last self-test phase the device reached
  config.state.sleepInductionRecords.resize(2);
  config.state.lightTherapyRecords.resize(1);
  StartConnected(std::move(config));
  OpenParameters();
  // The interlock follows the record when the battery refresh runs.
  record().intensityMaxPercent = 60;

  ASSERT_TRUE(Parameters().Click(ids::kBatteryResetButton));
  ASSERT_EQ(recorder.Sent().size(), 1u);
  // The status report zeroes both battery counts and carries the rest as the device holds it: test
  // state 3, then the record counts 2 and 1.
  EXPECT_THAT(recorder.Sent()[0].bytes, ElementsAre(device::kReportStatusOut, 0, 0, 3, 2, 1, 0, 0));
  EXPECT_EQ(Parameters().GetText(ids::kConnectionCountText), "0");
  EXPECT_EQ(Parameters().GetText(ids::kFullChargeCountText), "0");
  // The refresh after the reset takes the interlock from the record, now 60, unlike the intensity
  // spins' own steps.
  EXPECT_EQ(Parameters().GetRange(ids::kIntensityMinSpin), (ui::Range{1, 60}));
}

TEST_F(ParametersDialogTest, AFailedBatteryResetKeepsTheShownCounts) {
  device::VirtualDeviceConfig config = SaneOmbrel();
  config.state.batteryConnectionCount = 7;
  StartConnected(std::move(config));
  OpenParameters();
  // Fails the next status report once with a device error.
  Faults().FailNext(device::FaultPoint::OutputReport, 1, device::kHidDeviceError,
                    device::kReportStatusOut);

  ASSERT_TRUE(Parameters().Click(ids::kBatteryResetButton));
  // The shown count and the firmware keep 7, though the app's record has already been set to 0.
  EXPECT_EQ(Parameters().GetText(ids::kConnectionCountText), "7");
  EXPECT_EQ(record().batteryConnectionCount, 0);
  EXPECT_EQ(Firmware().State().batteryConnectionCount, 7);
}

}  // namespace
}  // namespace ombrel::testing
