// SPDX-License-Identifier: GPL-3.0-or-later
// `ombrel --export-history=OUT`: reads the archive and writes the export,
// with no window. Needs a QCoreApplication (Qt SQL loads its driver).
#pragma once

#include "app/core/launch_options.h"
#include "app/exit_codes.h"

namespace ombrel::app {

// The exit code of an export the archive or the file failed (the reason on
// stderr); kExitSuccess once written.
inline constexpr int kExportFailedExitCode = kExitStartFailure;

int RunHistoryExport(const std::optional<std::string>& archivePath,
                     const HistoryExportRequest& request);

}  // namespace ombrel::app
