// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/uhid/bridge_device.h"

#include <vector>

#include "device/virtual/scenario.h"

namespace ombrel::uhid {

BridgeDeviceResult BridgeDeviceFromScenario(std::string_view scenarioJson,
                                            const std::optional<std::string>& product) {
  std::vector<device::VirtualDeviceConfig> devices;
  std::string error;
  // ParseScenario's own error is returned as is; LoadBridgeDevice adds the file path in front.
  if (!device::ParseScenario(scenarioJson, &devices, &error)) return {std::nullopt, error};
  if (devices.empty()) return {std::nullopt, "the scenario lists no device"};
  // Any devices after the first are ignored.
  device::VirtualDeviceConfig chosen = std::move(devices.front());
  // The override replaces only the announced product name; serial, state and behaviour stay as the
  // scenario gives them.
  if (product) chosen.descriptor.product = *product;
  return {std::move(chosen), {}};
}

BridgeDeviceResult LoadBridgeDevice(const BridgeOptions& options) {
  if (!options.scenarioPath) {
    // The built-in text goes through the same parsing, and its errors carry no path prefix.
    return BridgeDeviceFromScenario(device::DefaultScenarioJson(), options.product);
  }
  std::string text;
  std::string error;
  if (!device::ReadScenarioFile(*options.scenarioPath, &text, &error)) {
    return {std::nullopt, *options.scenarioPath + ": " + error};
  }
  BridgeDeviceResult result = BridgeDeviceFromScenario(text, options.product);
  // Only the failure case gets the prefix, e.g. "FILE: the scenario lists no device".
  if (!result.device) result.error = *options.scenarioPath + ": " + result.error;
  return result;
}

}  // namespace ombrel::uhid
