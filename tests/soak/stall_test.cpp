// SPDX-License-Identifier: GPL-3.0-or-later
// A device that goes silent while connected: every library call then waits
// out its time-out, and the user-interface thread must stay in no call
// longer than the time-outs set at connection allow (plus the scheduler's
// slack), with the patient and hardware-test dialogs polling all along.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <vector>

#include "device/hid_constants.h"
#include "hardware_test/test_dialog.h"
#include "main_window/main_dialog.h"
#include "measurements/patient_dialog.h"
#include "soak/soak_bench.h"
#include "ui/resource_ids.h"

namespace ombrel::testing {
namespace {

using std::chrono::milliseconds;
using SteadyClock = std::chrono::steady_clock;

constexpr auto kSchedulingSlack = milliseconds(50);
constexpr auto kSilentStretch = milliseconds(2000);
// Ticks with the device answering, so the transfer and the test are under
// way and a typed alarm is ten ticks from its deferred write.
constexpr int kAnsweringTicks = 50;

double Ms(SteadyClock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

class StallTest : public ::testing::Test {
 protected:
  StallTest() : bench(1) {}

  void SetUp() override {
    std::vector<device::MeasurementRecord> uses(40, device::MeasurementRecord{2250, 317, 5, 1800});
    bench.virtualLibrary.Firmware(BenchDevicePath(0))->SetMeasurements(uses, uses);
    bench.StartSession();
    MemoryWindow& main = *bench.WindowOf(bench.main());
    ASSERT_TRUE(main.Choose(ids::kDeviceList, 0));
    ASSERT_EQ(bench.main().connected, 1);
    // A deferred write falls due while the device is silent.
    ASSERT_TRUE(main.Type(ids::kAlarmMinuteEdit, "42"));
    ASSERT_TRUE(main.SendCommand(ids::kCmdTest));
    MemoryWindow* test = bench.WindowOf(bench.app().testDialog);
    ASSERT_NE(test, nullptr);
    ASSERT_TRUE(test->Click(ids::kTestButton));
    ASSERT_TRUE(main.SendCommand(ids::kCmdPatient));
    ASSERT_NE(bench.WindowOf(bench.app().patientDialog), nullptr);
    for (int tick = 0; tick < kAnsweringTicks; ++tick) bench.Tick();
    ASSERT_NE(bench.app().testDialog.step(), 0) << "the test is under way";
    ASSERT_TRUE(bench.app().patientDialog.transferInProgress) << "the transfer is under way";
  }

  SoakBench bench;
};

TEST_F(StallTest, ASilentDeviceHoldsTheThreadNoLongerThanOneTimeOut) {
  ASSERT_TRUE(bench.timer.timeouts().has_value());
  const TimeoutsSeen timeouts = *bench.timer.timeouts();
  EXPECT_EQ(timeouts.readMs, device::kReadTimeoutMs);
  EXPECT_EQ(timeouts.writeMs, device::kWriteTimeoutMs);

  bench.virtualLibrary.SetSilent(BenchDevicePath(0), true);
  bench.timer.ResetLongest();
  int ticks = 0;
  SteadyClock::duration longestTick{};
  const auto start = SteadyClock::now();
  while (SteadyClock::now() - start < kSilentStretch) {
    const auto tickStart = SteadyClock::now();
    bench.Tick();
    longestTick = std::max(longestTick, SteadyClock::now() - tickStart);
    ++ticks;
  }
  const auto stretch = SteadyClock::now() - start;
  const LongestCalls& longest = bench.timer.longest();

  std::cout << "silent device, patient and test dialogs open: " << ticks << " ticks in "
            << Ms(stretch) << " ms; " << longest.reads << " reads, " << longest.writes
            << " writes\n"
            << "  longest call: read " << Ms(longest.read) << " ms (time-out " << timeouts.readMs
            << "), write " << Ms(longest.write) << " ms (time-out " << timeouts.writeMs
            << "), other " << Ms(longest.bookkeeping) << " ms; longest tick " << Ms(longestTick)
            << " ms\n";

  EXPECT_LE(longest.read, milliseconds(timeouts.readMs) + kSchedulingSlack);
  EXPECT_LE(longest.write, milliseconds(timeouts.writeMs) + kSchedulingSlack);
  EXPECT_LE(longest.bookkeeping, kSchedulingSlack);
  // The device did fall silent and was asked both ways, or the bounds above proved nothing.
  EXPECT_GE(longest.read, milliseconds(timeouts.readMs));
  EXPECT_GE(longest.write, milliseconds(timeouts.writeMs));
  EXPECT_EQ(bench.main().connected, 1) << "silence is no removal";
}

}  // namespace
}  // namespace ombrel::testing
