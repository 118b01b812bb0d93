// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of ombrel-uhid.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrel::uhid {

struct BridgeOptions {
  std::optional<std::string> product;       // none: the scenario's product name
  std::optional<std::string> scenarioPath;  // none: the built-in scenario
  bool startSilent = false;
  bool showHelp = false;
};

struct BridgeOptionsResult {
  std::optional<BridgeOptions> options;  // none: `error` says why
  std::string error;
};

// `arguments` without the program name.
BridgeOptionsResult ParseBridgeOptions(const std::vector<std::string_view>& arguments);

std::string_view BridgeUsage();

}  // namespace ombrel::uhid
