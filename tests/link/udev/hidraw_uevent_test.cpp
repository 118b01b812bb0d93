// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/udev/hidraw_uevent.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrel::link {
namespace {

// Parent HID_ID texts: the first carries vendor 10C4 and product AA02, the second another vendor.
constexpr char kOmbrelHidId[] = "0003:000010C4:0000AA02";
constexpr char kKeyboardHidId[] = "0003:0000046D:0000C31C";
constexpr char kOmbrelSysfs[] = "/sys/devices/usb1/1-1/1-1:1.0/0003:10C4:AA02.0001/hidraw/hidraw0";
// The same node as kOmbrelSysfs under a different HID directory number, standing for the device
// plugged in again.
constexpr char kUeventReplugSysfs[] = "/sys/devices/usb1/1-1/1-1:1.0/0003:10C4:AA02.0004/hidraw/hidraw0";
constexpr char kKeyboardSysfs[] =
    "/sys/devices/usb1/1-3/1-3:1.0/0003:046D:C31C.0002/hidraw/hidraw0";

// The known state once the Ombrel has arrived: node name mapped to its sysfs path.
const DeviceSnapshot kOmbrelOnHidraw0 = {{"/dev/hidraw0", kOmbrelSysfs}};

// A row gives the nodes already known, one uevent as action, node, sysfs path and parent HID_ID,
// and the snapshot that must result.
struct UeventCase {
  std::string name;
  DeviceSnapshot known;
  HidrawUevent event;
  DeviceSnapshot after;
};

class HidrawUeventTest : public ::testing::TestWithParam<UeventCase> {};

TEST_P(HidrawUeventTest, UpdatesTheKnownOmbrelNodes) {
  // ApplyHidrawUevent returns the updated snapshot, compared whole with the expected one.
  EXPECT_EQ(ApplyHidrawUevent(GetParam().known, GetParam().event), GetParam().after);
}

// A remove of a known node drops it without needing a HID_ID, one of an unknown node changes
// nothing, and a change action is ignored; an add lacking node or HID_ID adds nothing, and another
// device added on a known node drops the Ombrel entry.
INSTANTIATE_TEST_SUITE_P(
    Events, HidrawUeventTest,
    ::testing::Values(
        UeventCase{"OmbrelAdded",
                   {},
                   {"add", "/dev/hidraw0", kOmbrelSysfs, kOmbrelHidId},
                   kOmbrelOnHidraw0},
        UeventCase{"OtherDeviceAddedIsIgnored",
                   {},
                   {"add", "/dev/hidraw0", kKeyboardSysfs, kKeyboardHidId},
                   {}},
        UeventCase{"AddWithoutParentIsIgnored", {}, {"add", "/dev/hidraw0", kOmbrelSysfs, ""}, {}},
        UeventCase{"AddWithoutNodeIsIgnored", {}, {"add", "", kOmbrelSysfs, kOmbrelHidId}, {}},
        UeventCase{"KnownOmbrelRemovedWithoutParent",
                   kOmbrelOnHidraw0,
                   {"remove", "/dev/hidraw0", kOmbrelSysfs, ""},
                   {}},
        UeventCase{"UnknownNodeRemovedIsIgnored",
                   kOmbrelOnHidraw0,
                   {"remove", "/dev/hidraw5", "/sys/x/hidraw5", ""},
                   kOmbrelOnHidraw0},
        UeventCase{"ChangeIsIgnored",
                   kOmbrelOnHidraw0,
                   {"change", "/dev/hidraw0", kOmbrelSysfs, ""},
                   kOmbrelOnHidraw0},
        UeventCase{"ReaddedOmbrelTakesNewIdentity",
                   kOmbrelOnHidraw0,
                   {"add", "/dev/hidraw0", kUeventReplugSysfs, kOmbrelHidId},
                   {{"/dev/hidraw0", kUeventReplugSysfs}}},
        UeventCase{"OtherDeviceOnOurNodeMeansOursLeft",
                   kOmbrelOnHidraw0,
                   {"add", "/dev/hidraw0", kKeyboardSysfs, kKeyboardHidId},
                   {}}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace ombrel::link
