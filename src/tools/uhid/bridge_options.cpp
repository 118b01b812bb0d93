// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/uhid/bridge_options.h"

#include "tools/uhid/uhid_messages.h"

namespace ombrel::uhid {
namespace {

// Arguments are compared whole, so a form such as "--product=NAME" is not recognised and is
// refused as an unknown argument.
constexpr std::string_view kProductOption = "--product";
constexpr std::string_view kScenarioOption = "--scenario";
constexpr std::string_view kSilentOption = "--silent";
constexpr std::string_view kHelpOption = "--help";

BridgeOptionsResult Refused(std::string error) { return {std::nullopt, std::move(error)}; }

// Stores the value that follows `name`; false with `error` when it is
// missing, empty or given a second time.
bool TakeValue(const std::vector<std::string_view>& arguments, std::size_t& position,
               std::optional<std::string>& value, std::string& error) {
  // `position` points at the option's name. On success it is moved onto the value, so the caller's
  // loop increment lands on the argument after it.
  const std::string_view name = arguments[position];
  if (value) {
    error = std::string(name) + " is given twice";
    return false;
  }
  // Only a missing or empty value is refused; "--product --silent" takes "--silent" as the product
  // name.
  if (position + 1 >= arguments.size() || arguments[position + 1].empty()) {
    error = std::string(name) + " needs a value";
    return false;
  }
  value = std::string(arguments[++position]);
  return true;
}

}  // namespace

BridgeOptionsResult ParseBridgeOptions(const std::vector<std::string_view>& arguments) {
  BridgeOptions options;
  std::string error;
  // Options may come in any order, and --help does not stop the loop, so an unknown argument after
  // --help still refuses the whole command line.
  for (std::size_t position = 0; position < arguments.size(); ++position) {
    const std::string_view argument = arguments[position];
    if (argument == kProductOption) {
      if (!TakeValue(arguments, position, options.product, error)) return Refused(error);
    } else if (argument == kScenarioOption) {
      if (!TakeValue(arguments, position, options.scenarioPath, error)) return Refused(error);
    } else if (argument == kSilentOption) {
      // A repeated --silent or --help is harmless, unlike a repeated option that takes a value.
      options.startSilent = true;
    } else if (argument == kHelpOption) {
      options.showHelp = true;
    } else {
      return Refused("unknown argument: " + std::string(argument));
    }
  }
  // The length is checked once all arguments are read, and it counts bytes, not characters: a name
  // within the limit in characters can still be refused.
  if (options.product && options.product->size() > kMaxProductBytes) {
    return Refused("--product takes at most " + std::to_string(kMaxProductBytes) + " bytes");
  }
  return {options, {}};
}

// main prints this on --help and after any refused command line.
std::string_view BridgeUsage() {
  return "Usage: ombrel-uhid [--product NAME] [--scenario FILE] [--silent]\n"
         "Makes a virtual Ombrel appear as a USB HID device through /dev/uhid.\n"
         "  --product NAME   product name the device announces\n"
         "  --scenario FILE  the device's state and measurements, as the tool's\n"
         "                   simulation scenarios give them (first device)\n"
         "  --silent         start as a device that answers no request\n"
         "Commands on standard input, one a line: plug, unplug, silent, talk, quit.\n"
         "Each is answered \"ok <command>\" or \"error <text>\" on standard output.\n";
}

}  // namespace ombrel::uhid
