// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual Ombrel the bridge plays: the first device of a scenario, with
// the product name the command line may replace.
#pragma once

#include <optional>
#include <string>

#include "device/virtual/virtual_hid_library.h"
#include "tools/uhid/bridge_options.h"

namespace ombrel::uhid {

struct BridgeDeviceResult {
  std::optional<device::VirtualDeviceConfig> device;  // none: `error` says why
  std::string error;
};

// Reads the scenario the options name, or the built-in one.
BridgeDeviceResult LoadBridgeDevice(const BridgeOptions& options);

// The same from scenario text already read.
BridgeDeviceResult BridgeDeviceFromScenario(std::string_view scenarioJson,
                                            const std::optional<std::string>& product);

}  // namespace ombrel::uhid
