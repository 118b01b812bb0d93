// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/launch_options.h"

#include <algorithm>
#include <charconv>

#include "main_window/main_dialog.h"
#include "ui/resource_ids.h"

namespace ombrel::app {
namespace {

struct DialogName {
  std::string_view name;
  ServiceDialog dialog;
};

// The names --open accepts, matched exactly and case-sensitively.
constexpr DialogName kDialogNames[] = {
    {"test", ServiceDialog::Test},
    {"parameters", ServiceDialog::Parameters},
    {"patient", ServiceDialog::Patient},
};

std::optional<ServiceDialog> DialogFromName(std::string_view name) {
  for (const auto& entry : kDialogNames) {
    if (entry.name == name) return entry.dialog;
  }
  return std::nullopt;
}

// Splits "a,b" into its names; every name must be known and non-empty.
bool AppendDialogs(std::string_view value, std::vector<ServiceDialog>& dialogs,
                   std::string& error) {
  // Each pass takes the text up to the next comma. For "test,patient" the first pass finds "test"
  // and drops "test,", the second finds "patient" with no comma left and returns. An empty piece,
  // as in "test," or ",x", matches no name and fails.
  while (true) {
    const auto comma = value.find(',');
    const std::string_view name = value.substr(0, comma);
    const auto dialog = DialogFromName(name);
    if (!dialog) {
      error = "--open: unknown dialog \"" + std::string(name) +
              "\" (expected test, parameters or patient)";
      return false;
    }
    // Dialogs found before a bad name stay appended when the call fails.
    dialogs.push_back(*dialog);
    if (comma == std::string_view::npos) return true;
    value.remove_prefix(comma + 1);
  }
}

std::optional<int> ParseConnectEntry(std::string_view text) {
  int entry = 0;
  // The whole text must be a number: "" fails in from_chars and "2x" fails the end check; a
  // leading '-' parses but is then out of range.
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), entry);
  if (status != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Entries count from 1 up to kMaxListedDevices, inclusive.
  if (entry < 1 || entry > static_cast<int>(kMaxListedDevices)) return std::nullopt;
  return entry;
}

bool StartsWithDashes(std::string_view argument) { return argument.starts_with("--"); }

}  // namespace

int MenuCommandFor(ServiceDialog dialog) {
  switch (dialog) {
    case ServiceDialog::Test:
      return ids::kCmdTest;
    case ServiceDialog::Parameters:
      return ids::kCmdParameters;
    case ServiceDialog::Patient:
      return ids::kCmdPatient;
  }
  // Reached only for a value outside the enum's named ones.
  return ids::kCmdTest;
}

LaunchOptionsResult InterpretLaunchArguments(const RawLaunchArguments& raw) {
  LaunchOptionsResult result;
  // Any positional argument is an error; only the first is named.
  if (!raw.positional.empty()) {
    result.error = "unexpected argument \"" + raw.positional.front() + "\"";
    return result;
  }
  LaunchOptions options;
  // A scenario file implies simulation even without a bare --simulate.
  options.simulate = raw.simulate || raw.scenarioPath.has_value();
  options.scenarioPath = raw.scenarioPath;
  if (raw.hidTracePath && raw.hidTracePath->empty()) {
    result.error = "--hid-trace needs a file name";
    return result;
  }
  options.hidTracePath = raw.hidTracePath;
  if (raw.controlPath) {
    if (raw.controlPath->empty()) {
      result.error = "--control needs a socket path";
      return result;
    }
    // kMaxControlPathBytes leaves room for sun_path's terminating NUL.
    if (raw.controlPath->size() > kMaxControlPathBytes) {
      result.error = "--control: the socket path is longer than " +
                     std::to_string(kMaxControlPathBytes) + " bytes";
      return result;
    }
  }
  options.controlPath = raw.controlPath;
  // Values are read in the order given; the first unknown name ends the run with its error.
  for (const auto& value : raw.openValues) {
    if (!AppendDialogs(value, options.dialogsToOpen, result.error)) return result;
  }
  if (raw.connect) {
    // A bare --connect picks kDefaultConnectEntry; --connect=N replaces it with the parsed N.
    options.connectEntry = kDefaultConnectEntry;
    if (raw.connectValue) {
      options.connectEntry = ParseConnectEntry(*raw.connectValue);
      if (!options.connectEntry) {
        result.error = "--connect: the entry must be a number from 1 to " +
                       std::to_string(kMaxListedDevices);
        return result;
      }
    }
  }
  options.exitWhenReady = raw.exitWhenReady;
  options.printUdevRule = raw.printUdevRule;
  options.showHistory = raw.showHistory;
  if (raw.archivePath && raw.archivePath->empty()) {
    result.error = "--archive needs a file name or a postgresql:// URL";
    return result;
  }
  options.archivePath = raw.archivePath;
  // showHistory is passed as forWindow, so --device, --from and --to without --export-history are
  // left to the window instead of being refused.
  auto historyExport = InterpretHistoryExport(raw.historyExport, raw.showHistory);
  if (!historyExport.error.empty()) {
    result.error = std::move(historyExport.error);
    return result;
  }
  options.historyExport = std::move(historyExport.request);
  // The window request is read only when no export was asked; with both, historyWindow keeps its
  // default.
  if (raw.showHistory && !options.historyExport) {
    auto window = InterpretHistoryWindow(raw.historyExport);
    if (!window.error.empty()) {
      result.error = std::move(window.error);
      return result;
    }
    options.historyWindow = std::move(window.request);
  }
  // `options` is set only once every check passed, so an error result carries none.
  result.options = std::move(options);
  return result;
}

OptionalValueScan ExtractOptionalValueOptions(const std::vector<std::string>& arguments,
                                              const std::vector<std::string_view>& names) {
  OptionalValueScan scan;
  bool optionsEnded = false;
  for (const auto& argument : arguments) {
    // Arguments not starting with "--" stay for the parser, and so does everything after "--".
    if (optionsEnded || !StartsWithDashes(argument)) {
      scan.remaining.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      // The "--" itself is kept, so the parser still sees where options end.
      scan.remaining.push_back(argument);
      continue;
    }
    // For "--connect=3" the name is "connect" and the value "3"; for "--connect" the value stays
    // none, and for "--connect=" it is empty.
    const std::string_view body = std::string_view(argument).substr(2);
    const auto equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    // Names not in `names` are left untouched for the Qt parser.
    if (std::ranges::find(names, name) == names.end()) {
      scan.remaining.push_back(argument);
      continue;
    }
    OptionalValueOccurrence occurrence{std::string(name), std::nullopt};
    if (equals != std::string_view::npos) occurrence.value = std::string(body.substr(equals + 1));
    scan.found.push_back(std::move(occurrence));
  }
  return scan;
}

bool ApplyOptionalValueOptions(const OptionalValueScan& scan, RawLaunchArguments& raw,
                               std::string& error) {
  bool simulateSeen = false;
  bool connectSeen = false;
  for (const auto& occurrence : scan.found) {
    const bool isSimulate = occurrence.name == kSimulateOption;
    // Other names the scan may have found are skipped here.
    if (!isSimulate && occurrence.name != kConnectOption) continue;
    // One flag per option, so a second --simulate or --connect is caught whatever its value.
    bool& seen = isSimulate ? simulateSeen : connectSeen;
    if (seen) {
      error = "--" + occurrence.name + " is given more than once";
      return false;
    }
    seen = true;
    // "--connect=" with nothing after '=' is refused, while a bare "--connect" has no value and is
    // accepted.
    if (occurrence.value && occurrence.value->empty()) {
      error = "--" + occurrence.name + "= needs a value after '='";
      return false;
    }
    // A bare --simulate leaves scenarioPath none.
    if (isSimulate) {
      raw.simulate = true;
      raw.scenarioPath = occurrence.value;
    } else {
      raw.connect = true;
      raw.connectValue = occurrence.value;
    }
  }
  return true;
}

}  // namespace ombrel::app
