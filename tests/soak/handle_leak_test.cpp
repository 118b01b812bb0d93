// SPDX-License-Identifier: GPL-3.0-or-later
// A thousand plug-in and pull-out cycles of a connected device: after each
// unplug and disconnection the library holds no handle, whichever way the
// disconnection came about.
#include <gtest/gtest.h>

#include <string>

#include "device/hid_constants.h"
#include "main_window/main_dialog.h"
#include "soak/soak_bench.h"
#include "ui/resource_ids.h"

namespace ombrel::testing {
namespace {

constexpr int kCycles = 1000;

// The ways a connected device leaves, taken in turn.
enum class Leaving {
  Unplugged,              // the removal notice disconnects
  UnmatchedNotice,        // the open path is unreadable: the user's click disconnects
  CloseFails,             // the notice disconnects; the close reports failure
  DisconnectedFirst,      // the user disconnects, then pulls the device out
  SecondDeviceConnected,  // the other device was the open one
};
constexpr int kWaysOfLeaving = 5;

class HandleLeakTest : public ::testing::Test {
 protected:
  HandleLeakTest() { bench.StartSession(); }

  MemoryWindow& Main() { return *bench.WindowOf(bench.main()); }

  // Connects the device at list entry `entry` as the user does.
  void ConnectEntry(int entry) {
    ASSERT_TRUE(Main().DropDown(ids::kDeviceList));
    ASSERT_GT(static_cast<int>(Main().Items(ids::kDeviceList).size()), entry);
    ASSERT_TRUE(Main().Choose(ids::kDeviceList, entry));
    ASSERT_EQ(bench.main().connected, 1);
  }

  void Ticks(int count) {
    for (int i = 0; i < count; ++i) bench.Tick();
  }

  SoakBench bench;
  const std::string first = BenchDevicePath(0);
  const std::string second = BenchDevicePath(1);
};

TEST_F(HandleLeakTest, NoHandleOutlivesUnplugAndDisconnection) {
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    const auto leaving = static_cast<Leaving>(cycle % kWaysOfLeaving);
    const std::string& path = leaving == Leaving::SecondDeviceConnected ? second : first;
    // The first device is listed first while both are in.
    ConnectEntry(leaving == Leaving::SecondDeviceConnected ? 1 : 0);
    Ticks(1 + cycle % 7);
    ASSERT_EQ(bench.virtualLibrary.OpenHandleCount(), 1u) << "cycle " << cycle;

    switch (leaving) {
      case Leaving::UnmatchedNotice:
        bench.virtualLibrary.Faults(path)->FailNext(device::FaultPoint::ReadPath, 1,
                                                    device::kHidDeviceError);
        bench.virtualLibrary.Unplug(path);
        ASSERT_EQ(bench.main().connected, 1) << "the notice could not name the open device";
        ASSERT_TRUE(Main().Click(ids::kConnectButton));
        break;
      case Leaving::CloseFails:
        bench.virtualLibrary.Faults(path)->FailNext(device::FaultPoint::Close, 1,
                                                    device::kHidDeviceError);
        bench.virtualLibrary.Unplug(path);
        break;
      case Leaving::DisconnectedFirst:
        ASSERT_TRUE(Main().Click(ids::kConnectButton));
        bench.virtualLibrary.Unplug(path);
        break;
      case Leaving::Unplugged:
      case Leaving::SecondDeviceConnected:
        bench.virtualLibrary.Unplug(path);
        break;
    }
    Ticks(2);

    ASSERT_EQ(bench.main().connected, 0) << "cycle " << cycle;
    ASSERT_EQ(bench.main().deviceHandle, nullptr) << "cycle " << cycle;
    ASSERT_EQ(bench.virtualLibrary.OpenHandleCount(), 0u) << "cycle " << cycle;
    bench.windows().ClearMessageBoxes();
    ASSERT_TRUE(bench.virtualLibrary.Plug(path));
  }
}

}  // namespace
}  // namespace ombrel::testing
