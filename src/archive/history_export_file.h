// SPDX-License-Identifier: GPL-3.0-or-later
// Writes an export of the archive to a file, as `ombrel --export-history`
// and `ombrelctl history export` both do. Needs a QCoreApplication (Qt SQL
// loads its driver).
#pragma once

#include <optional>
#include <string>

#include "history/statistics.h"
#include "history/history_export.h"

namespace ombrel::archive {

struct HistoryExportFile {
  history::ExportFormat format = history::ExportFormat::Csv;
  std::string outPath;
  std::optional<std::string> deviceIdentity;  // none: every device
  std::optional<history::DateRange> range;    // none: every use
  int daySplitMinute = history::kDefaultDaySplitMinute;  // for each use's `day`
};

// Reads the archive at `archivePath` (read-only) and writes the CSV or JSON
// export whole or not at all (history/whole_file.h); empty when written,
// else the reason, the old file kept. A PDF is the history module's report.
std::string WriteHistoryExportFile(const std::string& archivePath, const HistoryExportFile& spec);

}  // namespace ombrel::archive
