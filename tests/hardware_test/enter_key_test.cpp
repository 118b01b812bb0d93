// SPDX-License-Identifier: GPL-3.0-or-later
// Enter in the hardware-test dialog, which has no default button: the
// dialog stays open and a running test goes on, since only Esc and the
// close box may end it (they abort the test first).
#include <gtest/gtest.h>

#include "hardware_test/test_dialog.h"
#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

constexpr int kEnoughTicks = 100;

class TestDialogEnterKey : public AppFixture {
 protected:
  void OpenTest() {
    auto config = SaneOmbrel();
    config.behaviour.selfTestPhaseMs = 3 * kTickMs;
    StartConnected(config);
    ASSERT_NE(Open(ids::kCmdTest, app.testDialog), nullptr);
  }
  MemoryWindow* Test() { return windows.WindowOf(app.testDialog); }
};

TEST_F(TestDialogEnterKey, LeavesARunningTestAndItsDialogAsTheyAre) {
  OpenTest();
  ASSERT_TRUE(Test()->Click(ids::kTestButton));
  Tick(2);
  ASSERT_NE(app.testDialog.step(), 0);
  recorder.Clear();

  Test()->PressEnter();

  ASSERT_NE(Test(), nullptr) << "the dialog is still open";
  EXPECT_EQ(main().testDialogWindow, app.testDialog.GetSafeWindow());
  EXPECT_TRUE(recorder.SentWithId(device::kReportStatusOut).empty()) << "no abort was sent";
  for (int tick = 0; tick < kEnoughTicks && app.testDialog.step() != 0; ++tick) Tick();
  EXPECT_EQ(app.testDialog.step(), 0) << "the test ran to its end";
  for (const int control : kDeviceControls) EXPECT_TRUE(Main().IsEnabled(control)) << control;
}

TEST_F(TestDialogEnterKey, LeavesAnIdleDialogOpen) {
  OpenTest();

  Test()->PressEnter();

  ASSERT_NE(Test(), nullptr);
  EXPECT_TRUE(Test()->TimerRunning(ids::kTestTimer));
}

}  // namespace
}  // namespace ombrel::testing
