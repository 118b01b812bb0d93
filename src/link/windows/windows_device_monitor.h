// SPDX-License-Identifier: GPL-3.0-or-later
// Arrival and removal of Ombrel HID interfaces, from the system's device
// notices: a message-only window registered for the HID interface class.
// The notices come through the thread's message loop (Qt's, in the tool),
// so the listener is called on the thread that made the monitor.
// Toolkit-free, and free of <windows.h> for whoever includes it.
#pragma once

#include <string>
#include <string_view>

#include "device/device_events.h"

namespace ombrel::link {

class WindowsDeviceMonitor final : public device::DeviceEventSource {
 public:
  // Creates the window and registers it; watching() tells whether both worked.
  WindowsDeviceMonitor();
  ~WindowsDeviceMonitor() override;
  WindowsDeviceMonitor(const WindowsDeviceMonitor&) = delete;
  WindowsDeviceMonitor& operator=(const WindowsDeviceMonitor&) = delete;

  void Subscribe(device::DeviceEventListener listener) override;

  bool watching() const { return notification_ != nullptr; }
  // The message-only window (an HWND), which the notices are sent to.
  void* window() const { return window_; }

  // One WM_DEVICECHANGE: `event` is its wParam, `data` its lParam.
  void OnDeviceChange(unsigned long long event, const void* data);

 private:
  void* window_ = nullptr;
  void* notification_ = nullptr;
  device::DeviceEventListener listener_;
};

// True for an interface path of the Ombrel's vendor and product
// ("\\?\HID#VID_10C4&PID_AA02#..."), in whatever letter case the system gives.
bool IsOmbrelInterfacePath(std::string_view path);

}  // namespace ombrel::link
