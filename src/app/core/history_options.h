// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's history options, without any toolkit: --history opens
// the history window; --export-history=FILE writes the archive's uses as
// CSV, JSON or a PDF report (by the name's extension) without a window;
// --archive=FILE, --device=ID and --from=DATE --to=DATE (ISO 8601, both
// days included) choose what they read.
#pragma once

#include <optional>
#include <string>

#include "history/history_export.h"
#include "history/statistics.h"

namespace ombrel::app {

struct HistoryOptions {
  bool showWindow = false;
  std::optional<std::string> archivePath;  // none: the default place
  std::optional<std::string> exportPath;
  history::ExportFormat exportFormat = history::ExportFormat::Csv;
  std::optional<std::string> deviceIdentity;
  std::optional<history::DateRange> range;  // none: every use

  bool Asked() const { return showWindow || exportPath.has_value(); }
};

struct RawHistoryArguments {
  bool showWindow = false;
  std::optional<std::string> archivePath;
  std::optional<std::string> exportPath;
  std::optional<std::string> deviceIdentity;
  std::optional<std::string> from;
  std::optional<std::string> to;
};

// False with `error` set when a value is empty or not a date, the export's
// extension is none of .csv, .json, .pdf, the range ends before it starts,
// only one end of the range is given, or --device, --from or --to come
// without --history or --export-history.
bool InterpretHistoryArguments(const RawHistoryArguments& raw, HistoryOptions& options,
                               std::string& error);

}  // namespace ombrel::app
