// SPDX-License-Identifier: GPL-3.0-or-later
// Connecting while the hardware-test dialog holds a test the user started
// before the disconnection: the seventeen device controls and the Test
// button stay disabled until that test ends, as they do while any test runs.
#include <gtest/gtest.h>

#include "hardware_test/test_dialog.h"
#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

constexpr int kEnoughTicks = 100;

class ReconnectionDuringTest : public AppFixture {
 protected:
  void StartTestThenLoseTheDevice() {
    auto config = SaneOmbrel();
    config.behaviour.selfTestPhaseMs = 3 * kTickMs;
    StartConnected(config);
    ASSERT_NE(Open(ids::kCmdTest, app.testDialog), nullptr);
    ASSERT_TRUE(Test().Click(ids::kTestButton));
  }

  MemoryWindow& Test() { return *windows.WindowOf(app.testDialog); }

  // Whether all seventeen are in that state.
  bool DeviceControlsEnabled(bool enabled) {
    for (const int control : kDeviceControls) {
      if (Main().IsEnabled(control) != enabled) return false;
    }
    return true;
  }
};

TEST_F(ReconnectionDuringTest, AStalledStartKeepsTheControlsUntilTheDialogCloses) {
  StartTestThenLoseTheDevice();
  ASSERT_TRUE(virtualLibrary.Unplug(kBenchDevicePath));
  Tick();  // the start's first send fails without a device: the test stalls
  ASSERT_TRUE(app.testDialog.busy());
  ASSERT_TRUE(virtualLibrary.Plug(kBenchDevicePath));

  ASSERT_TRUE(Main().Choose(ids::kDeviceList, 0));
  ASSERT_EQ(main().connected, 1);
  EXPECT_TRUE(DeviceControlsEnabled(false));
  EXPECT_FALSE(Test().IsEnabled(ids::kTestButton));

  ASSERT_TRUE(Test().CloseBox());
  EXPECT_TRUE(DeviceControlsEnabled(true));
}

TEST_F(ReconnectionDuringTest, AStartStillDueRunsWithTheControlsDisabled) {
  StartTestThenLoseTheDevice();
  // Reopening the list disconnects and reconnects before the next tick.
  ASSERT_TRUE(Main().Choose(ids::kDeviceList, 0));
  ASSERT_EQ(main().connected, 1);
  EXPECT_TRUE(DeviceControlsEnabled(false));
  // A second click during the run would start another test with the controls enabled.
  EXPECT_FALSE(Test().IsEnabled(ids::kTestButton));

  Tick();
  ASSERT_NE(app.testDialog.step(), 0) << "the test started";
  EXPECT_TRUE(DeviceControlsEnabled(false));
  for (int tick = 0; tick < kEnoughTicks && app.testDialog.step() != 0; ++tick) Tick();
  ASSERT_EQ(app.testDialog.step(), 0) << "the test finished";
  EXPECT_TRUE(DeviceControlsEnabled(true));
  EXPECT_TRUE(Test().IsEnabled(ids::kTestButton));
}

}  // namespace
}  // namespace ombrel::testing
