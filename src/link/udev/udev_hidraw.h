// SPDX-License-Identifier: GPL-3.0-or-later
// Reading Ombrel hidraw nodes out of libudev: the present ones, and one
// event at a time.
#pragma once

#include <libudev.h>

#include "link/udev/device_snapshot.h"
#include "link/udev/hidraw_uevent.h"

namespace ombrel::link {

inline constexpr char kHidrawSubsystem[] = "hidraw";

// The Ombrel hidraw nodes present now, read from sysfs (works without a
// udev daemon).
DeviceSnapshot ScanOmbrelHidrawNodes(udev* context);

// `device` as an event; the parent's HID_ID is looked up only at "add",
// while sysfs still holds the parent.
HidrawUevent ToHidrawUevent(udev_device* device);

}  // namespace ombrel::link
