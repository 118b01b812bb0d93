// SPDX-License-Identifier: GPL-3.0-or-later
// The system's notices of real devices arriving and leaving, fed from Qt's
// event loop: udev on Linux, the device-change messages on Windows. Each
// platform's file defines StartSystemDeviceNotices.
#pragma once

#include <memory>

#include "device/device_events.h"

namespace ombrel::app {

class SystemDeviceNotices {
 public:
  virtual ~SystemDeviceNotices() = default;
  virtual device::DeviceEventSource& events() = 0;
};

std::unique_ptr<SystemDeviceNotices> StartSystemDeviceNotices();

}  // namespace ombrel::app
