// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's command line on QCommandLineParser: the options --help lists,
// read into LaunchOptions.
#pragma once

#include <QStringList>
#include <optional>

#include "app/core/launch_options.h"
#include "app/exit_codes.h"

namespace ombrel::app {

struct CommandLineOutcome {
  std::optional<LaunchOptions> options;  // none: end with exitCode
  int exitCode = 0;
};

// Parses the arguments (the program's name first). Help goes to stdout and
// mistakes to stderr; either ends the run without options.
CommandLineOutcome ParseCommandLine(const QStringList& arguments);

// Whether the arguments ask only for text or a file (--help, --version,
// --print-udev-rule, --export-history), which needs no display and so no
// QApplication.
bool AsksForTextOnly(const QStringList& arguments);
// Whether the arguments ask for --export-history.
bool AsksForHistoryExport(const QStringList& arguments);

// The version --version prints: the project's, set by the build.
inline constexpr char kToolVersion[] = OMBREL_VERSION;

// The exit code of a command line the tool cannot take.
inline constexpr int kUsageExitCode = kExitUsage;

}  // namespace ombrel::app
