// SPDX-License-Identifier: GPL-3.0-or-later
// The device library a run talks to, without any toolkit: hidapi on real
// hardware or the virtual Ombrels of a scenario, either one traced to a
// file when asked. The window tool adds its udev notices on top; the
// command-line tool uses it as it is.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "device/device_events.h"
#include "device/hid_library.h"
#include "device/virtual/virtual_hid_library.h"

namespace ombrel::device {

class HidapiLibrary;
class TraceFile;
class TraceHidLibrary;

struct DeviceBackendOptions {
  bool simulate = false;
  std::optional<std::string> scenarioPath;  // none: the built-in scenario
  std::optional<std::string> hidTracePath;
  // How many of the built-in scenario's Ombrels attach; none: all of them.
  // The command line takes one, so a bare --simulate needs no --device.
  std::optional<std::size_t> builtInDevices;
};

class DeviceBackend {
 public:
  // Null with `error` set when the scenario or the trace file cannot be used.
  static std::unique_ptr<DeviceBackend> Create(const DeviceBackendOptions& options,
                                               std::string* error);
  ~DeviceBackend();
  DeviceBackend(const DeviceBackend&) = delete;
  DeviceBackend& operator=(const DeviceBackend&) = delete;

  // What the callers talk to: the trace wrapper when tracing, else the backend.
  HidLibrary& library() { return *library_; }
  // The virtual Ombrels' bench; null on real devices.
  VirtualHidLibrary* virtualLibrary() { return virtual_.get(); }
  // The virtual devices' own arrival and removal notices, through the trace
  // when tracing; null on real devices, whose notices come from udev.
  DeviceEventSource* virtualEvents();

 private:
  DeviceBackend();
  bool StartVirtual(const DeviceBackendOptions& options, std::string* error);
  void StartHardware();
  bool StartTrace(const std::string& path, std::string* error);

  // Declared in the order they are built; each is torn down before what it uses.
  std::unique_ptr<VirtualHidLibrary> virtual_;
  std::unique_ptr<HidapiLibrary> hidapi_;
  std::unique_ptr<TraceFile> traceFile_;
  std::unique_ptr<TraceHidLibrary> trace_;
  HidLibrary* library_ = nullptr;
};

}  // namespace ombrel::device
