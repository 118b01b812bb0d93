// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the device-change messages reach the monitor's message-only
// window through the thread's message loop, which Qt's event loop runs;
// nothing needs pumping.
#include <memory>

#include "app/system_device_notices.h"
#include "link/windows/windows_device_monitor.h"

namespace ombrel::app {
namespace {

class WindowsDeviceNotices final : public SystemDeviceNotices {
 public:
  device::DeviceEventSource& events() override { return monitor_; }

 private:
  link::WindowsDeviceMonitor monitor_;
};

}  // namespace

std::unique_ptr<SystemDeviceNotices> StartSystemDeviceNotices() {
  return std::make_unique<WindowsDeviceNotices>();
}

}  // namespace ombrel::app
