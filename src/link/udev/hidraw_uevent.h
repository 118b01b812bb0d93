// SPDX-License-Identifier: GPL-3.0-or-later
// One hidraw event from udev or the kernel, reduced to what decides whether
// it concerns an Ombrel.
#pragma once

#include <string>

#include "link/udev/device_snapshot.h"

namespace ombrel::link {

struct HidrawUevent {
  std::string action;   // "add", "remove", ...
  std::string devnode;  // "/dev/hidrawN"
  std::string syspath;
  std::string hidId;  // HID_ID of the parent "hid" device; only known at "add"
};

// The Ombrel nodes after `event`. A removal cannot be traced to its USB
// parent any more, so it counts when the node is one of ours in `known`.
DeviceSnapshot ApplyHidrawUevent(DeviceSnapshot known, const HidrawUevent& event);

}  // namespace ombrel::link
