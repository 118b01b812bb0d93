// SPDX-License-Identifier: GPL-3.0-or-later
// The hardware-test dialog against the real main dialog and a virtual
// Ombrel running its self-test.
#include "hardware_test/test_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/app_fixture.h"
#include "support/memory_image.h"

namespace ombrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each self-test phase of the virtual device lasts this many ticks, so the sequence moves on after
// a few calls to Tick.
constexpr int kPhaseTicks = 3;
// A ceiling for the waiting loops: a sequence that stalls ends the loop, and the assertion after
// it reports the failure instead of the test hanging.
constexpr int kEnoughTicks = 100;

// An Ombrel whose self-test phases each take a few ticks.
device::VirtualDeviceConfig QuickSelfTestOmbrel() {
  // Starts from the fixture's sane device and changes only the phase length, to kPhaseTicks *
  // kTickMs.
  device::VirtualDeviceConfig config = SaneOmbrel();
  config.behaviour.selfTestPhaseMs = kPhaseTicks * kTickMs;
  return config;
}

// Runs the dialog in the app fixture, where Tick advances both the app and the virtual device by
// one tick.
class TestDialogTest : public AppFixture {
 protected:
  void OpenTest() {
    ASSERT_NE(Open(ids::kCmdTest, test()), nullptr);
    // Clearing here means later expectations see only reports caused by the test's own actions,
    // not any sent while the dialog opened.
    recorder.Clear();
  }
  CHID_TestDlg& test() { return app.testDialog; }
  // Dereferences the window with no null check, so it may only be called while the dialog is open.
  MemoryWindow& Test() { return *windows.WindowOf(test()); }

  // The file a frame shows, "" for an empty frame.
  std::string Shown(int frame) {
    const auto image = Test().ShownImage(frame);
    // The cast gives nullptr both when the frame shows nothing and when the image is not a
    // MemoryImage, and both cases read as "".
    const auto* memoryImage = dynamic_cast<const MemoryImage*>(image.get());
    return memoryImage == nullptr ? "" : memoryImage->path();
  }

  void StartTest() {
    ASSERT_TRUE(Test().Click(ids::kTestButton));
    // Clicking sends nothing yet, so clearing here leaves the recorder holding only what the ticks
    // send.
    recorder.Clear();
  }

  // Ticks until the sequence reaches `step`; fails when it does not.
  void TickUntilStep(int step) {
    // Stops as soon as the step is reached, or after kEnoughTicks; the assertion below then fails
    // on a stalled sequence.
    for (int tick = 0; tick < kEnoughTicks && test().step() != step; ++tick) Tick();
    ASSERT_EQ(test().step(), step);
  }

  void ExpectMainDeviceControls(bool enabled) {
    for (const int control : kDeviceControls) {
      EXPECT_EQ(Main().IsEnabled(control), enabled) << "control " << control;
    }
  }

  std::vector<int> SentTestStates() {
    std::vector<int> states;
    // Takes the byte at index 3 of each status output report, which these tests read as the test
    // state; at() throws if a report is shorter.
    for (const auto& report : recorder.SentWithId(device::kReportStatusOut)) {
      states.push_back(report.at(3));
    }
    return states;
  }
};

TEST_F(TestDialogTest, ACompleteRunShowsEachStepsPicturesAndEndsWithEverythingEnabled) {
  StartConnected(QuickSelfTestOmbrel());
  OpenTest();
  EXPECT_EQ(main().testDialogWindow, &Test());
  EXPECT_TRUE(Test().IsEnabled(ids::kTestButton));
  EXPECT_TRUE(Test().IsBitmapFrame(ids::kTestLeftFrame));

  ASSERT_TRUE(Test().Click(ids::kTestButton));
  // Starting disables the main dialog's device controls and the test button at once, but no report
  // goes out until the first tick.
  ExpectMainDeviceControls(false);
  EXPECT_FALSE(Test().IsEnabled(ids::kTestButton));
  EXPECT_THAT(recorder.Sent(), IsEmpty());

  Tick();
  // The device clock is set from the computer before the first command.
  ASSERT_GE(recorder.Sent().size(), 3u);
  EXPECT_THAT(recorder.Sent()[0].bytes,
              ElementsAre(device::kReportClockOut, 0, 30, 9, 5, 15, 3, 24));
  EXPECT_EQ(recorder.Sent()[1].id(), device::kReportCenturyOut);
  EXPECT_THAT(SentTestStates(), ElementsAre(device::kTestStateNextStep));
  EXPECT_EQ(test().step(), 1);
  EXPECT_EQ(Shown(ids::kTestLeftFrame), "Images/RedCircle.bmp");
  EXPECT_EQ(Shown(ids::kTestRightFrame), "Images/Point8.bmp");
  // The picture is scaled to the frame's window rect, so its size must match the frame exactly.
  const ui::Rect left = Test().GetWindowRect(ids::kTestLeftFrame);
  const auto leftImage = Test().ShownImage(ids::kTestLeftFrame);
  ASSERT_NE(leftImage, nullptr);
  EXPECT_EQ(leftImage->width(), left.width());
  EXPECT_EQ(leftImage->height(), left.height());

  // Only the odd steps are checked: each one brings the next picture, and the last brings the
  // speaker to both frames while the device controls stay disabled.
  TickUntilStep(3);
  EXPECT_EQ(Shown(ids::kTestLeftFrame), "Images/GreenCircle.bmp");
  EXPECT_EQ(Shown(ids::kTestRightFrame), "Images/Point8.bmp");
  TickUntilStep(5);
  EXPECT_EQ(Shown(ids::kTestLeftFrame), "Images/BlueCircle.bmp");
  TickUntilStep(7);
  EXPECT_EQ(Shown(ids::kTestLeftFrame), "Images/Speaker.bmp");
  EXPECT_EQ(Shown(ids::kTestRightFrame), "Images/Speaker.bmp");
  ExpectMainDeviceControls(false);

  TickUntilStep(0);
  // The whole run sends four status commands, all with state 0xFF; the first of them was also
  // checked as kTestStateNextStep.
  EXPECT_THAT(SentTestStates(), ElementsAre(0xFF, 0xFF, 0xFF, 0xFF));
  EXPECT_EQ(Shown(ids::kTestLeftFrame), "");
  EXPECT_EQ(Shown(ids::kTestRightFrame), "");
  EXPECT_TRUE(Test().IsEnabled(ids::kTestButton));
  ExpectMainDeviceControls(true);
  // At step 0 everything is reset: both frames empty, the test button and device controls enabled,
  // not busy.
  EXPECT_FALSE(test().busy());

  // And again from the start.
  ASSERT_TRUE(Test().Click(ids::kTestButton));
  // A second run starting again at step 1 shows that the finished state was fully reset.
  Tick();
  EXPECT_EQ(test().step(), 1);
}

TEST_F(TestDialogTest, AnAcknowledgementOfAnotherStepKeepsPolling) {
  StartConnected(QuickSelfTestOmbrel());
  OpenTest();
  // Every status input report is rewritten to carry 1 in byte 3, so the device keeps acknowledging
  // step 1.
  recorder.alterInputReport = [](std::span<std::uint8_t> report) {
    if (report[0] == device::kReportStatusIn) report[3] = 1;
  };
  StartTest();

  Tick(kEnoughTicks);
  // The sequence stays at step 1, is not marked busy, and sends no second status command, however
  // many ticks pass.
  EXPECT_EQ(test().step(), 1);
  EXPECT_FALSE(test().busy());
  EXPECT_EQ(recorder.SentWithId(device::kReportStatusOut).size(), 1u);
}

struct StallCase {
  const char* name;
  // Where the single fault is injected (output or input), for which report id, and the step at
  // which the sequence is expected to stay.
  device::FaultPoint point;
  std::uint8_t reportId;
  int stalledStep;
};

class TestDialogStallTest : public TestDialogTest,
                            public ::testing::WithParamInterface<StallCase> {};

TEST_P(TestDialogStallTest, AFailedExchangeHoldsTheSequenceUntilTheDialogCloses) {
  const StallCase& stall = GetParam();
  StartConnected(QuickSelfTestOmbrel());
  OpenTest();
  // Fails exactly one exchange of that report at that point with kHidDeviceError; later exchanges
  // would succeed.
  Faults().FailNext(stall.point, 1, device::kHidDeviceError, stall.reportId);
  StartTest();

  Tick(kEnoughTicks);
  EXPECT_EQ(test().step(), stall.stalledStep);
  EXPECT_TRUE(test().busy());
  ExpectMainDeviceControls(false);
  const auto attempts = recorder.Sent().size();
  Tick(kEnoughTicks);
  // A second round of ticks sends nothing more, so a failed exchange is not retried on its own.
  EXPECT_EQ(recorder.Sent().size(), attempts);

  ASSERT_TRUE(Test().CloseBox());
  // Closing the stalled dialog still sends an abort as the last status command and re-enables the
  // device controls.
  EXPECT_EQ(SentTestStates().back(), device::kTestStateAbort);
  ExpectMainDeviceControls(true);
}

INSTANTIATE_TEST_SUITE_P(
    Exchanges, TestDialogStallTest,
    ::testing::Values(StallCase{"FirstCommand", device::FaultPoint::OutputReport,
                                device::kReportStatusOut, 0},
                      StallCase{"FirstAcknowledgement", device::FaultPoint::InputReport,
                                device::kReportStatusIn, 1}),
    [](const ::testing::TestParamInfo<StallCase>& row) { return std::string(row.param.name); });

TEST_F(TestDialogTest, ClosingDuringATestAbortsItOnceAndClosingIdleSendsNothing) {
  StartConnected(QuickSelfTestOmbrel());
  OpenTest();
  StartTest();
  TickUntilStep(3);
  recorder.Clear();

  ASSERT_TRUE(Test().PressEscape());
  // Escape during a run sends exactly one abort, closes the window, clears the main dialog's
  // pointer to it and resets the step and the start request.
  EXPECT_THAT(SentTestStates(), ElementsAre(device::kTestStateAbort));
  EXPECT_EQ(windows.WindowOf(test()), nullptr);
  EXPECT_EQ(main().testDialogWindow, nullptr);
  EXPECT_EQ(test().step(), 0);
  EXPECT_FALSE(test().startRequested());
  ExpectMainDeviceControls(true);

  OpenTest();
  // Reopened and idle, Escape closes the dialog without sending any report.
  ASSERT_TRUE(Test().PressEscape());
  EXPECT_THAT(recorder.Sent(), IsEmpty());
}

TEST_F(TestDialogTest, ADisconnectionResetsTheTestAndLeavesTheDeviceControlsDisabled) {
  StartConnected(QuickSelfTestOmbrel());
  OpenTest();
  StartTest();
  TickUntilStep(3);

  // Unplugging resets the sequence and empties both frames; the test button and device controls
  // stay disabled because there is no device.
  ASSERT_TRUE(virtualLibrary.Unplug(kBenchDevicePath));
  ASSERT_EQ(main().connected, 0);
  EXPECT_EQ(test().step(), 0);
  EXPECT_FALSE(test().busy());
  EXPECT_EQ(Shown(ids::kTestLeftFrame), "");
  EXPECT_EQ(Shown(ids::kTestRightFrame), "");
  EXPECT_FALSE(Test().IsEnabled(ids::kTestButton));
  ExpectMainDeviceControls(false);
}

TEST_F(TestDialogTest, ClosingAStalledTestWithoutADeviceKeepsTheDeviceControlsDisabled) {
  StartConnected(QuickSelfTestOmbrel());
  OpenTest();
  StartTest();
  // Disconnected before the first command went out: the next tick retries and stalls.
  ASSERT_TRUE(Main().Click(ids::kConnectButton));
  Tick();
  ASSERT_TRUE(test().busy());

  ASSERT_TRUE(Test().CloseBox());
  // The close clears the start request, but with no device connected the main dialog's controls
  // are not re-enabled.
  EXPECT_FALSE(test().startRequested());
  ExpectMainDeviceControls(false);
}

TEST_F(TestDialogTest, OpeningWithoutADeviceDisablesTheTestButtonUntilConnected) {
  // StartWith leaves the app without a connection; choosing the first entry of the device list
  // connects it and enables the test button.
  StartWith(QuickSelfTestOmbrel());
  OpenTest();
  EXPECT_FALSE(Test().IsEnabled(ids::kTestButton));

  ASSERT_TRUE(Main().Choose(ids::kDeviceList, 0));
  EXPECT_TRUE(Test().IsEnabled(ids::kTestButton));
}

TEST_F(TestDialogTest, TheTestCommandLeavesAnOpenDialogAndItsRunningTestAsTheyAre) {
  StartConnected(QuickSelfTestOmbrel());
  OpenTest();
  StartTest();
  TickUntilStep(1);
  MemoryWindow* const first = &Test();

  // Sending the test command again reuses the open window and leaves the running sequence and its
  // pictures untouched.
  Main().SendCommand(ids::kCmdTest);
  EXPECT_EQ(windows.WindowOf(test()), first);
  EXPECT_EQ(main().testDialogWindow, first);
  EXPECT_EQ(test().step(), 1);
  EXPECT_EQ(Shown(ids::kTestLeftFrame), "Images/RedCircle.bmp");
}

TEST_F(TestDialogTest, AMissingPictureLeavesItsFrameEmptyWhileTheTestRuns) {
  // The working directory holds only Point8.bmp, so the red circle is missing; overwrite_existing
  // lets a directory left over from the same process id be reused.
  const std::filesystem::path bench =
      std::filesystem::temp_directory_path() / ("ombrel-test-images-" + std::to_string(::getpid()));
  std::filesystem::create_directories(bench / "Images");
  std::filesystem::copy_file(ResourceDirectory() / "Images" / "Point8.bmp",
                             bench / "Images" / "Point8.bmp",
                             std::filesystem::copy_options::overwrite_existing);
  windows.SetWorkingDirectory(bench);
  StartConnected(QuickSelfTestOmbrel());
  OpenTest();
  StartTest();

  TickUntilStep(1);
  EXPECT_EQ(Shown(ids::kTestLeftFrame), "");
  EXPECT_EQ(Shown(ids::kTestRightFrame), "Images/Point8.bmp");
  TickUntilStep(0);
  // A missing picture only leaves its frame empty: the run reaches step 0 without showing any
  // message box.
  EXPECT_THAT(windows.messageBoxes(), IsEmpty());
  std::filesystem::remove_all(bench);
}

}  // namespace
}  // namespace ombrel::testing
