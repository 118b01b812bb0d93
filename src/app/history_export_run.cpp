// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history_export_run.h"

#include <cstdio>

#include "archive/archive_location.h"
#include "archive/history_export_file.h"

namespace ombrel::app {

int RunHistoryExport(const std::optional<std::string>& archivePath,
                     const HistoryExportRequest& request) {
  const std::string error = archive::WriteHistoryExportFile(
      archivePath.value_or(archive::DefaultArchivePath()),
      {request.format, request.outPath, request.deviceIdentity, request.Range()});
  if (error.empty()) return 0;
  std::fprintf(stderr, "ombrel: --export-history: %s\n", error.c_str());
  return kExportFailedExitCode;
}

}  // namespace ombrel::app
