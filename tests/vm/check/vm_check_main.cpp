// SPDX-License-Identifier: GPL-3.0-or-later
// ombrel-vm-check: drives ombrel-uhid and meets the device it creates through
// the tool's own hidapi backend and udev monitor, printing one PASS or FAIL
// line per check and a closing summary for the host that reads the console.
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "checks.h"
#include "device/virtual/monotonic_clock.h"
#include "tools/uhid/bridge_device.h"

namespace {

using namespace ombrel;
using namespace ombrel::vmcheck;

// A usage error exits with 2, which is kept apart from EXIT_FAILURE for failed checks.
constexpr int kUsageError = 2;
constexpr std::chrono::milliseconds kBridgeReadyWithin{10000};
constexpr std::chrono::milliseconds kBridgeQuitWithin{5000};

constexpr std::string_view kUsage =
    "Usage: ombrel-vm-check --bridge PATH --scenario FILE [--product NAME] [--slack-ms N]\n"
    "                       [--ctl PATH]\n";

// Arguments are read as name and value pairs. An unknown name rejects the whole line, and a later
// repeat of an option overrides the earlier one.
std::optional<CheckOptions> ParseOptions(const std::vector<std::string_view>& arguments) {
  CheckOptions options;
  for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
    const std::string_view name = arguments[i];
    const std::string value(arguments[i + 1]);
    if (name == "--bridge") {
      options.bridgePath = value;
    } else if (name == "--scenario") {
      options.scenarioPath = value;
    } else if (name == "--ctl") {
      options.ctlPath = value;
    } else if (name == "--product") {
      options.product = value;
    } else if (name == "--slack-ms") {
      char* end = nullptr;
      const long slack = std::strtol(value.c_str(), &end, 10);
      // The whole value must be a non-negative decimal; "", "12ms" and "-1" are all rejected.
      if (end == value.c_str() || *end != '\0' || slack < 0) return std::nullopt;
      options.slack = std::chrono::milliseconds(slack);
    } else {
      return std::nullopt;
    }
  }
  // The loop never reaches an unpaired last argument, so an odd count is rejected here instead.
  if (arguments.size() % 2 != 0 || options.bridgePath.empty() || options.scenarioPath.empty()) {
    return std::nullopt;
  }
  return options;
}

// The scenario is loaded here the same way the bridge loads it, and the model is built from that
// scenario's state and behaviour. The bridge is then started with the same scenario and product,
// so the model and the device begin alike.
bool SetUp(CheckContext& context) {
  uhid::BridgeOptions bridgeOptions;
  bridgeOptions.scenarioPath = context.options.scenarioPath;
  bridgeOptions.product = context.options.product;
  uhid::BridgeDeviceResult loaded = uhid::LoadBridgeDevice(bridgeOptions);
  if (!loaded.device) {
    context.log.Fail("setup", loaded.error);
    return false;
  }
  context.config = std::move(*loaded.device);
  // Report 0x08 is compared byte for byte, seconds included.
  if (context.config.behaviour.clockRunning) {
    context.log.Fail("setup",
                     "the scenario's device clock must stand still (\"clockRunning\": false)");
    return false;
  }
  // The model must exist before MirroredLibrary is built, since the library keeps a reference to
  // it.
  context.model = std::make_unique<device::VirtualOmbrel>(
      device::SteadyMonotonicClock(), context.config.state, context.config.behaviour);
  context.library = std::make_unique<MirroredLibrary>(context.hidapi, *context.model);

  std::vector<std::string> arguments{"--scenario", context.options.scenarioPath};
  // The product is passed to the bridge only when one was given, so that both sides choose the
  // same device.
  if (context.options.product)
    arguments.insert(arguments.end(), {"--product", *context.options.product});
  std::string error;
  return context.log.Expect(
      context.bridge.Start(context.options.bridgePath, arguments, kBridgeReadyWithin, error),
      "bridge starts", error.empty() ? "ready" : error);
}

}  // namespace

int main(int argc, char** argv) {
  // hidapi converts the product name with the C library, which needs the UTF-8 locale.
  std::setlocale(LC_ALL, "");
  const std::optional<CheckOptions> options =
      ParseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
  if (!options) {
    std::cerr << kUsage;
    return kUsageError;
  }
  CheckContext context;
  context.options = *options;
  // Every later check needs both setup and enumeration to pass; otherwise the program goes
  // straight to the summary.
  if (SetUp(context) && CheckEnumeration(context)) {
    // Before the other checks change the settings and erase the lists.
    CheckCommandLine(context);
    CheckSettingsReports(context);
    CheckMeasurements(context);
    CheckTimeouts(context);
    CheckRemovalAndArrival(context);
    // The handle is closed before the bridge is told to quit.
    if (context.handle != nullptr) context.library->Close(context.handle);
    const std::optional<int> exitStatus = context.bridge.Quit(kBridgeQuitWithin);
    // An empty exit status means the bridge had to be killed; it compares unequal to 0 and fails
    // the check.
    context.log.Expect(exitStatus == 0, "bridge quits",
                       exitStatus ? "exit status " + std::to_string(*exitStatus) : "killed");
  }
  context.log.PrintSummary();
  // Success needs no failures and at least one pass, so a run that checked nothing still fails.
  return context.log.failed() == 0 && context.log.passed() > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
