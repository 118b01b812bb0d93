// SPDX-License-Identifier: GPL-3.0-or-later
// The device library the tool runs on and its source of arrival and
// removal notices: hidapi with the system's notices (udev, or Windows'
// device messages), or virtual Ombrels; either one traced to a file when asked.
#pragma once

#include <memory>
#include <string>

#include "app/core/launch_options.h"
#include "app/system_device_notices.h"
#include "device/device_events.h"
#include "device/hid_library.h"
#include "device/stack/device_backend.h"
#include "device/virtual/virtual_hid_library.h"

namespace ombrel::app {

class DeviceStack {
 public:
  // Null with `error` set when the scenario or the trace file cannot be used.
  static std::unique_ptr<DeviceStack> Create(const LaunchOptions& options, std::string* error);
  ~DeviceStack();
  DeviceStack(const DeviceStack&) = delete;
  DeviceStack& operator=(const DeviceStack&) = delete;

  // What the dialogs call: the trace wrapper when tracing, else the backend.
  device::HidLibrary& library() { return backend_->library(); }
  device::DeviceEventSource* deviceEvents() { return deviceEvents_; }
  // The virtual Ombrels' bench; null on real devices.
  device::VirtualHidLibrary* virtualLibrary() { return backend_->virtualLibrary(); }

 private:
  DeviceStack();

  // Declared in the order they are built; each is torn down before what it uses.
  std::unique_ptr<device::DeviceBackend> backend_;
  std::unique_ptr<SystemDeviceNotices> systemNotices_;
  device::DeviceEventSource* deviceEvents_ = nullptr;
};

}  // namespace ombrel::app
