// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/device_stack.h"

namespace ombrel::app {

DeviceStack::DeviceStack() = default;
DeviceStack::~DeviceStack() = default;

std::unique_ptr<DeviceStack> DeviceStack::Create(const LaunchOptions& options,
                                                 std::string* error) {
  std::unique_ptr<DeviceStack> stack(new DeviceStack);
  stack->backend_ = device::DeviceBackend::Create(
      {options.simulate, options.scenarioPath, options.hidTracePath, std::nullopt}, error);
  if (!stack->backend_) return nullptr;
  // The virtual devices announce their own comings and goings; the
  // system's notices of real ones do not pass through the trace.
  stack->deviceEvents_ = stack->backend_->virtualEvents();
  if (stack->deviceEvents_ == nullptr) {
    stack->systemNotices_ = StartSystemDeviceNotices();
    stack->deviceEvents_ = &stack->systemNotices_->events();
  }
  return stack;
}

}  // namespace ombrel::app
