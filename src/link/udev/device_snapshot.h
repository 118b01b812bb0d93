// SPDX-License-Identifier: GPL-3.0-or-later
// Which Ombrel hidraw nodes exist, and the notices that turn one picture of
// them into the next.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "device/device_events.h"

namespace ombrel::link {

// Device node ("/dev/hidrawN", the path the hidapi backend reports) -> its
// sysfs path. The sysfs path names the HID instance, which is new at every
// plug-in, so a node number reused by another device is seen as a change.
using DeviceSnapshot = std::map<std::string, std::string>;

struct DeviceChange {
  device::DeviceEvent event;
  std::string deviceName;
  friend bool operator==(const DeviceChange&, const DeviceChange&) = default;
};

// Removals first, so a reused node is announced gone before it comes back.
std::vector<DeviceChange> DiffSnapshots(const DeviceSnapshot& before, const DeviceSnapshot& after);

}  // namespace ombrel::link
