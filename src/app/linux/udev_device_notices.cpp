// SPDX-License-Identifier: GPL-3.0-or-later
// Linux: udev's monitor, pumped by a socket notifier and, without a udev
// daemon, a polling timer.
#include <memory>

#include "app/linux/udev_event_pump.h"
#include "app/system_device_notices.h"
#include "link/udev/udev_device_monitor.h"

namespace ombrel::app {
namespace {

class UdevDeviceNotices final : public SystemDeviceNotices {
 public:
  UdevDeviceNotices() : pump_(monitor_) {}
  device::DeviceEventSource& events() override { return monitor_; }

 private:
  // The pump is torn down before the monitor it feeds from.
  link::UdevDeviceMonitor monitor_;
  UdevEventPump pump_;
};

}  // namespace

std::unique_ptr<SystemDeviceNotices> StartSystemDeviceNotices() {
  return std::make_unique<UdevDeviceNotices>();
}

}  // namespace ombrel::app
