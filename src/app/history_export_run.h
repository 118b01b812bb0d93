// SPDX-License-Identifier: GPL-3.0-or-later
// `ombrel --export-history=OUT`: reads the archive and writes the export,
// with no window. Needs a QCoreApplication (Qt SQL loads its driver).
#pragma once

#include "app/core/launch_options.h"

namespace ombrel::app {

// Exit codes of an export: 0 written, 1 the archive or the file failed
// (the reason on stderr).
inline constexpr int kExportFailedExitCode = 1;

int RunHistoryExport(const std::optional<std::string>& archivePath,
                     const HistoryExportRequest& request);

}  // namespace ombrel::app
