// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/device_stack.h"

#include "app/udev_event_pump.h"
#include "device/hidapi/hidapi_library.h"
#include "device/trace/trace_file.h"
#include "device/trace/trace_hid_library.h"
#include "device/virtual/scenario.h"
#include "link/udev/udev_device_monitor.h"

namespace ombrel::app {

DeviceStack::DeviceStack() = default;
DeviceStack::~DeviceStack() = default;

std::unique_ptr<DeviceStack> DeviceStack::Create(const LaunchOptions& options,
                                                 std::string* error) {
  std::unique_ptr<DeviceStack> stack(new DeviceStack);
  if (options.simulate) {
    if (!stack->StartVirtual(options, error)) return nullptr;
  } else {
    stack->StartHardware();
  }
  if (options.hidTracePath && !stack->StartTrace(*options.hidTracePath, error)) return nullptr;
  return stack;
}

bool DeviceStack::StartVirtual(const LaunchOptions& options, std::string* error) {
  virtual_ = std::make_unique<device::VirtualHidLibrary>();
  if (options.scenarioPath) {
    std::string scenarioError;
    if (!device::LoadScenarioFile(*options.scenarioPath, *virtual_, &scenarioError)) {
      // The loader gives the reason only, so the path is named once.
      *error = "cannot load the scenario " + *options.scenarioPath + ": " + scenarioError;
      return false;
    }
  } else {
    device::LoadDefaultScenario(*virtual_);
  }
  library_ = virtual_.get();
  // The virtual devices announce their own comings and goings.
  deviceEvents_ = virtual_.get();
  return true;
}

void DeviceStack::StartHardware() {
  hidapi_ = std::make_unique<device::HidapiLibrary>();
  udev_ = std::make_unique<link::UdevDeviceMonitor>();
  udevPump_ = std::make_unique<UdevEventPump>(*udev_);
  library_ = hidapi_.get();
  deviceEvents_ = udev_.get();
}

bool DeviceStack::StartTrace(const std::string& path, std::string* error) {
  traceFile_ = device::TraceFile::Open(path, error);
  if (!traceFile_) return false;
  trace_ = std::make_unique<device::TraceHidLibrary>(*library_, traceFile_->stream());
  library_ = trace_.get();
  // Only the virtual library's notices pass through the trace; udev's do not.
  if (virtual_) deviceEvents_ = trace_.get();
  return true;
}

}  // namespace ombrel::app
