// SPDX-License-Identifier: GPL-3.0-or-later
// A device that stops answering: every transfer waits out its time-out on
// the steady clock and fails, and nothing reaches the firmware.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "device/virtual/virtual_bench.h"

namespace ombrel::device {
namespace {

using testing::kFirstPath;
using testing::VirtualBench;
using SteadyClock = std::chrono::steady_clock;

// Far apart, so a read that waited the write time-out cannot pass for a read.
constexpr std::uint32_t kReadTimeoutMs = 20;
// Every read case waits 20 ms and every write case 200 ms, and the test tells the two kinds apart
// by the wait alone, so the two values must stay unequal.
constexpr std::uint32_t kWriteTimeoutMs = 200;
// A time-out no transfer should wait: far beyond what a loaded machine adds
// to a short one, so the bound holds on any machine.
constexpr std::uint32_t kNeverWaitedMs = 10000;

// One row per transfer kind. Each row holds the name used as the test suffix, the call made on a
// fresh bench, the status the call must return and the least wait it must take. The wait is also
// how the test knows whether the row is a read.
struct SilentTransfer {
  std::string name;
  std::function<HidStatus(VirtualBench&)> call;
  HidStatus status;
  std::uint32_t waitedMs;
};

// Googletest prints a failing parameter with this instead of dumping its bytes. A row holds a
// std::function, so only the name is printed.
void PrintTo(const SilentTransfer& transfer, std::ostream* out) { *out << transfer.name; }

// Builds a zero-filled report of kOmbrelReportSize bytes with the report id in byte 0.
std::vector<std::uint8_t> Report(std::uint8_t id) {
  std::vector<std::uint8_t> report(kOmbrelReportSize, 0);
  report[0] = id;
  return report;
}

class SilentTransferTest : public ::testing::TestWithParam<SilentTransfer> {};

TEST_P(SilentTransferTest, WaitsOutItsTimeOutThenFails) {
  VirtualBench bench;
  // Worked case: ControlRead and InterruptRead carry waitedMs 20, so read is true; OutputReport
  // and FeatureReport carry 200, so read is false.
  const bool read = GetParam().waitedMs == kReadTimeoutMs;
  // A read waits its own time-out, not the write's, which is then one it could never finish.
  bench.library.SetTimeouts(bench.handle, kReadTimeoutMs, read ? kNeverWaitedMs : kWriteTimeoutMs);
  // ASSERT, not EXPECT: if the path were not found, the device would answer and every check below
  // would be meaningless.
  ASSERT_TRUE(bench.library.SetSilent(kFirstPath, true));

  // Wall time on the steady clock, not the bench's manual clock, because the time-out wait is real
  // time.
  const auto start = SteadyClock::now();
  const HidStatus status = GetParam().call(bench);
  const auto waited = SteadyClock::now() - start;

  EXPECT_EQ(status, GetParam().status);
  // The lower bound holds for all four rows: a silent transfer must not give up before its own
  // time-out.
  EXPECT_GE(waited, std::chrono::milliseconds(GetParam().waitedMs));
  if (read) {
    // Only reads get an upper bound: a read that wrongly waited the write time-out, now set to
    // 10000 ms, would fail here. Writes are checked against the lower bound alone.
    EXPECT_LT(waited, std::chrono::milliseconds(kNeverWaitedMs));
  }
  // Silence must not close or detach the handle. The transfer fails, but the handle stays usable
  // once the device answers again.
  EXPECT_TRUE(bench.library.IsOpened(bench.handle)) << "a silent device stays attached";
}

// Writes are expected to return kHidWriteTimedOut. The control read returns kHidTransferFailed,
// not a read time-out, while the interrupt read returns kHidReadTimedOut.
INSTANTIATE_TEST_SUITE_P(
    EveryReportTransfer, SilentTransferTest,
    ::testing::Values(SilentTransfer{"OutputReport",
                                     [](VirtualBench& bench) {
                                       return bench.library.SetOutputReport_Interrupt(
                                           bench.handle, Report(kReportClockOut));
                                     },
                                     kHidWriteTimedOut, kWriteTimeoutMs},
                      SilentTransfer{"FeatureReport",
                                     [](VirtualBench& bench) {
                                       return bench.SendCommand(kSendSleepInductionRecords);
                                     },
                                     kHidWriteTimedOut, kWriteTimeoutMs},
                      SilentTransfer{"ControlRead",
                                     [](VirtualBench& bench) {
                                       auto report = Report(kReportStatusIn);
                                       return bench.library.GetInputReport_Control(bench.handle,
                                                                                   report);
                                     },
                                     kHidTransferFailed, kReadTimeoutMs},
                      SilentTransfer{
                          "InterruptRead",
                          [](VirtualBench& bench) { return bench.ReadInterrupt().status; },
                          kHidReadTimedOut, kReadTimeoutMs}),
    [](const ::testing::TestParamInfo<SilentTransfer>& transfer) { return transfer.param.name; });

TEST(SilentDeviceTest, AnInterruptReadThatTimesOutReturnsNothing) {
  VirtualBench bench;
  bench.Firmware().SetMeasurements({{2250, 317, 5, 1800}}, {});
  ASSERT_EQ(bench.SendCommand(kSendSleepInductionRecords), kHidSuccess);
  // The manual clock moves on a full second after the command, so firmware-side time has passed
  // before the device goes silent and the read is not empty merely for lack of elapsed time.
  bench.clock.Advance(1000);
  // Short time-outs keep this test at about 20 ms of real waiting.
  bench.library.SetTimeouts(bench.handle, kReadTimeoutMs, kWriteTimeoutMs);
  bench.library.SetSilent(kFirstPath, true);

  const testing::InterruptRead read = bench.ReadInterrupt();

  // A read that delivers nothing reports a time-out and a zero byte count together.
  EXPECT_EQ(read.status, kHidReadTimedOut);
  EXPECT_EQ(read.bytesReturned, 0u);
}

TEST(SilentDeviceTest, WritesNeverReachTheFirmwareAndAnsweringResumes) {
  VirtualBench bench;
  // Both time-outs are 20 ms, so the silent WriteAlarm gives up quickly whichever transfer it
  // waits on.
  bench.library.SetTimeouts(bench.handle, kReadTimeoutMs, kReadTimeoutMs);
  // A copy of the held alarm taken before any write, so the failed write can be shown to leave it
  // untouched.
  const HeldAlarm before = bench.Firmware().State().alarm;
  bench.record.alarmMinute = 42;
  bench.record.alarmHour = 7;

  bench.library.SetSilent(kFirstPath, true);
  // WriteAlarm turns the timed-out transfer into false.
  EXPECT_FALSE(bench.operations.WriteAlarm());
  EXPECT_EQ(bench.Firmware().State().alarm, before);

  bench.library.SetSilent(kFirstPath, false);
  // Answering again means no time-out waited: one no load could account for.
  bench.library.SetTimeouts(bench.handle, kNeverWaitedMs, kNeverWaitedMs);
  const auto start = SteadyClock::now();
  EXPECT_TRUE(bench.operations.WriteAlarm());
  // Waiting the full 10000 ms would fail this bound, so the write must finish without waiting out
  // a time-out.
  EXPECT_LT(SteadyClock::now() - start, std::chrono::milliseconds(kNeverWaitedMs));
  // The firmware now holds the minute that was sent.
  EXPECT_EQ(bench.Firmware().State().alarm.minute, 42);
}

// No SetTimeouts call is made here, so the silent control read waits at least
// kVirtualDefaultTimeoutMs of real time before failing.
TEST(SilentDeviceTest, UntilTimeOutsAreSetATransferWaitsTheLibraryDefault) {
  VirtualBench bench;
  bench.library.SetSilent(kFirstPath, true);
  auto report = Report(kReportClockIn);

  const auto start = SteadyClock::now();
  EXPECT_EQ(bench.library.GetInputReport_Control(bench.handle, report), kHidTransferFailed);
  EXPECT_GE(SteadyClock::now() - start, std::chrono::milliseconds(kVirtualDefaultTimeoutMs));
}

// SetSilent reports false for a path no device was added at. The tests above assert true for
// kFirstPath.
TEST(SilentDeviceTest, SilenceNamesAnExistingDevice) {
  VirtualBench bench;
  EXPECT_FALSE(bench.library.SetSilent("/dev/hidraw-virtual-none", true));
}

// The bench's constructor opened one handle, so the count starts at 1.
TEST(OpenHandleCountTest, CountsHandlesUntilClosedEvenAfterTheDeviceLeft) {
  VirtualBench bench;
  EXPECT_EQ(bench.library.OpenHandleCount(), 1u);

  // Unplugging leaves the count unchanged; only Close brings it to 0.
  bench.library.Unplug(kFirstPath);
  EXPECT_EQ(bench.library.OpenHandleCount(), 1u)
      << "an unplugged device's handle still needs Close";

  bench.library.Close(bench.handle);
  EXPECT_EQ(bench.library.OpenHandleCount(), 0u);
}

TEST(OpenHandleCountTest, AFailedOpenLeavesNoHandle) {
  VirtualBench bench;
  // The bench's own handle is closed first, so the count starts at 0 and the new Open is not
  // refused for an already opened device.
  bench.library.Close(bench.handle);
  // Only the next Open fails, with kHidDeviceError.
  bench.Faults().FailNext(FaultPoint::Open, 1, kHidDeviceError);
  HidDevice handle = nullptr;

  EXPECT_NE(bench.library.Open(&handle, 0, kOmbrelVendorId, kOmbrelProductId, kInputBufferCount),
            kHidSuccess);
  // The failed Open must not leave a handle counted.
  EXPECT_EQ(bench.library.OpenHandleCount(), 0u);
}

}  // namespace
}  // namespace ombrel::device
