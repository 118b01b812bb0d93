// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line asks of a run of the tool, without any toolkit: the
// Qt parser collects the raw arguments, these functions give them meaning.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/history_export_options.h"

namespace ombrel::app {

// The service dialogs that --open can bring up.
enum class ServiceDialog { Test, Parameters, Patient };

// The main dialog's menu command that opens `dialog`.
int MenuCommandFor(ServiceDialog dialog);

struct LaunchOptions {
  bool simulate = false;
  std::optional<std::string> scenarioPath;  // none: the built-in scenario
  std::optional<std::string> hidTracePath;
  std::optional<std::string> controlPath;
  std::vector<ServiceDialog> dialogsToOpen;  // in the order given
  std::optional<int> connectEntry;           // 1-based entry of the device list
  bool exitWhenReady = false;
  bool printUdevRule = false;
  bool showHistory = false;                           // the history window instead of the tool
  std::optional<std::string> archivePath;             // none: the default place
  std::optional<HistoryExportRequest> historyExport;  // runs alone, without a display
  HistoryWindowRequest historyWindow;                 // with showHistory: where it opens
};

// The arguments as the parser found them, still text.
struct RawLaunchArguments {
  bool simulate = false;
  std::optional<std::string> scenarioPath;
  std::optional<std::string> hidTracePath;
  std::optional<std::string> controlPath;
  std::vector<std::string> openValues;  // each may hold several names, comma-separated
  bool connect = false;
  std::optional<std::string> connectValue;
  bool exitWhenReady = false;
  bool printUdevRule = false;
  bool showHistory = false;
  std::optional<std::string> archivePath;
  RawHistoryExportArguments historyExport;
  std::vector<std::string> positional;
};

// A socket path must fit sockaddr_un::sun_path with its NUL.
inline constexpr std::size_t kMaxControlPathBytes = 107;
inline constexpr int kDefaultConnectEntry = 1;

struct LaunchOptionsResult {
  std::optional<LaunchOptions> options;  // none: `error` says why
  std::string error;
};

LaunchOptionsResult InterpretLaunchArguments(const RawLaunchArguments& raw);

// Options whose value is optional (--simulate[=FILE], --connect[=N]) are
// taken out before the Qt parser sees them, which knows no optional values.
// `--name` gives an empty value, `--name=VALUE` the value; scanning stops at
// "--".
struct OptionalValueOccurrence {
  std::string name;
  std::optional<std::string> value;
};

struct OptionalValueScan {
  std::vector<std::string> remaining;  // every other argument, in order
  std::vector<OptionalValueOccurrence> found;
};

OptionalValueScan ExtractOptionalValueOptions(const std::vector<std::string>& arguments,
                                              const std::vector<std::string_view>& names);

// Copies what the scan found for --simulate and --connect into `raw`;
// false with `error` set when one of them is given twice or with an empty
// value.
bool ApplyOptionalValueOptions(const OptionalValueScan& scan, RawLaunchArguments& raw,
                               std::string& error);

inline constexpr std::string_view kSimulateOption = "simulate";
inline constexpr std::string_view kConnectOption = "connect";

}  // namespace ombrel::app
