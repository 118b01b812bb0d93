// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/stack/device_backend.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "device/hidapi/hidapi_library.h"
#include "device/trace/trace_file.h"
#include "device/trace/trace_hid_library.h"
#include "device/virtual/scenario.h"

namespace ombrel::device {

DeviceBackend::DeviceBackend() = default;
DeviceBackend::~DeviceBackend() = default;

// The inner library is chosen first and the trace is added last, because StartTrace wraps whatever
// library_ points to at that moment. On any failure the partly built backend is destroyed as the
// null is returned.
std::unique_ptr<DeviceBackend> DeviceBackend::Create(const DeviceBackendOptions& options,
                                                     std::string* error) {
  std::unique_ptr<DeviceBackend> backend(new DeviceBackend);
  if (options.simulate) {
    if (!backend->StartVirtual(options, error)) return nullptr;
  } else {
    backend->StartHardware();
  }
  if (options.hidTracePath && !backend->StartTrace(*options.hidTracePath, error)) return nullptr;
  return backend;
}

// Null on real hardware even when tracing. When tracing, the trace wrapper is returned, so each
// arrival or removal is written as a DeviceEvent line before the caller's listener sees it.
DeviceEventSource* DeviceBackend::virtualEvents() {
  if (!virtual_) return nullptr;
  if (trace_) return trace_.get();
  return virtual_.get();
}

bool DeviceBackend::StartVirtual(const DeviceBackendOptions& options, std::string* error) {
  virtual_ = std::make_unique<VirtualHidLibrary>();
  if (options.scenarioPath) {
    std::string scenarioError;
    if (!LoadScenarioFile(*options.scenarioPath, *virtual_, &scenarioError)) {
      // The loader gives the reason only, so the path is named once.
      *error = "cannot load the scenario " + *options.scenarioPath + ": " + scenarioError;
      return false;
    }
  } else if (options.builtInDevices) {
    // Only the first builtInDevices entries of the default scenario are kept. The count is capped
    // at the list size so the erase never starts past the end: asking for 1 of 3 keeps the first,
    // and asking for 5 of 3 keeps all three.
    nlohmann::json scenario = nlohmann::json::parse(DefaultScenarioJson());
    nlohmann::json& devices = scenario["devices"];
    const auto kept = static_cast<std::ptrdiff_t>(
        std::min(*options.builtInDevices, static_cast<std::size_t>(devices.size())));
    devices.erase(devices.begin() + kept, devices.end());
    LoadScenario(scenario.dump(), *virtual_, nullptr);
  } else {
    LoadDefaultScenario(*virtual_);
  }
  // Set before any trace is added, so StartTrace can wrap the virtual library.
  library_ = virtual_.get();
  return true;
}

void DeviceBackend::StartHardware() {
  hidapi_ = std::make_unique<HidapiLibrary>();
  library_ = hidapi_.get();
}

bool DeviceBackend::StartTrace(const std::string& path, std::string* error) {
  traceFile_ = TraceFile::Open(path, error);
  if (!traceFile_) return false;
  // traceFile_ is declared before trace_, so the stream it owns outlives the wrapper that writes
  // to it.
  trace_ = std::make_unique<TraceHidLibrary>(*library_, traceFile_->stream());
  library_ = trace_.get();
  return true;
}

}  // namespace ombrel::device
