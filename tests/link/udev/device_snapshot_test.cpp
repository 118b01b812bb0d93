// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/udev/device_snapshot.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrel::link {
namespace {

using device::DeviceEvent;

// The two hidraw0 paths differ only in the number after the last dot of the HID directory, so the
// same node name with a new sysfs path must read as a removal followed by an arrival rather than
// as no change.
constexpr char kFirstSysfs[] = "/sys/devices/usb1/1-1/1-1:1.0/0003:10C4:AA02.0001/hidraw/hidraw0";
constexpr char kReplugSysfs[] = "/sys/devices/usb1/1-1/1-1:1.0/0003:10C4:AA02.0002/hidraw/hidraw0";
// A device on another port and node, used to show that a change to one entry leaves the other
// unannounced.
constexpr char kSecondSysfs[] = "/sys/devices/usb1/1-2/1-2:1.0/0003:10C4:AA02.0003/hidraw/hidraw1";

// One row gives the snapshot before a scan, the snapshot after it, and the exact list of changes
// DiffSnapshots must return.
struct DiffCase {
  std::string name;
  DeviceSnapshot before;
  DeviceSnapshot after;
  std::vector<DeviceChange> changes;
};

class DiffSnapshotsTest : public ::testing::TestWithParam<DiffCase> {};

TEST_P(DiffSnapshotsTest, AnnouncesEachDifference) {
  // Whole vectors are compared, so order counts: in the replug and swap rows the removal is
  // expected before the arrival.
  EXPECT_EQ(DiffSnapshots(GetParam().before, GetParam().after), GetParam().changes);
}

// Each generated test takes its row's name, so every name must be a distinct valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Snapshots, DiffSnapshotsTest,
    ::testing::Values(
        DiffCase{"NothingBeforeOrAfter", {}, {}, {}},
        DiffCase{"Unchanged", {{"/dev/hidraw0", kFirstSysfs}}, {{"/dev/hidraw0", kFirstSysfs}}, {}},
        DiffCase{"Arrival",
                 {},
                 {{"/dev/hidraw0", kFirstSysfs}},
                 {{DeviceEvent::Arrival, "/dev/hidraw0"}}},
        DiffCase{"Removal",
                 {{"/dev/hidraw0", kFirstSysfs}},
                 {},
                 {{DeviceEvent::RemoveComplete, "/dev/hidraw0"}}},
        DiffCase{"SecondDeviceLeavesFirstAlone",
                 {{"/dev/hidraw0", kFirstSysfs}},
                 {{"/dev/hidraw0", kFirstSysfs}, {"/dev/hidraw1", kSecondSysfs}},
                 {{DeviceEvent::Arrival, "/dev/hidraw1"}}},
        DiffCase{"ReplugOnSameNodeBetweenScans",
                 {{"/dev/hidraw0", kFirstSysfs}},
                 {{"/dev/hidraw0", kReplugSysfs}},
                 {{DeviceEvent::RemoveComplete, "/dev/hidraw0"},
                  {DeviceEvent::Arrival, "/dev/hidraw0"}}},
        DiffCase{"SwapRemovesBeforeArriving",
                 {{"/dev/hidraw1", kSecondSysfs}},
                 {{"/dev/hidraw0", kFirstSysfs}},
                 {{DeviceEvent::RemoveComplete, "/dev/hidraw1"},
                  {DeviceEvent::Arrival, "/dev/hidraw0"}}}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace ombrel::link
