// SPDX-License-Identifier: GPL-3.0-or-later
// Arrival and removal of HID devices, as the system announces them. The
// device name is the path the backend reports for that device, so the main
// dialog can compare it with the open device's path.
#pragma once

#include <functional>
#include <string>

namespace ombrel::device {

enum class DeviceEvent { Arrival, RemoveComplete };

using DeviceEventListener = std::function<void(DeviceEvent event, const std::string& deviceName)>;

// A source of arrival and removal notices. Subscribe registers the one
// listener (an empty function unregisters); notices are delivered on the
// user-interface thread.
class DeviceEventSource {
 public:
  virtual ~DeviceEventSource() = default;
  virtual void Subscribe(DeviceEventListener listener) = 0;
};

}  // namespace ombrel::device
