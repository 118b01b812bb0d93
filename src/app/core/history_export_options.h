// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of a history export:
//   --export-history=OUT.csv|OUT.json|OUT.pdf [--device=ID] [--from=DATE] [--to=DATE]
// read into a request, without any toolkit.
#pragma once

#include <optional>
#include <string>

#include "history/calendar_date.h"
#include "history/history_export.h"
#include "history/statistics.h"

namespace ombrel::app {

struct HistoryExportRequest {
  std::string outPath;
  history::ExportFormat format = history::ExportFormat::Csv;
  std::optional<std::string> deviceIdentity;  // none: every device
  std::optional<history::CalendarDate> from;  // none: from the first use
  std::optional<history::CalendarDate> to;    // none: to the last use

  // The dated uses between from and to; none when neither is given (every
  // use, undated ones too).
  std::optional<history::DateRange> Range() const;
};

struct RawHistoryExportArguments {
  std::optional<std::string> outPath;
  std::optional<std::string> deviceIdentity;
  std::optional<std::string> from;
  std::optional<std::string> to;
};

struct HistoryExportResult {
  std::optional<HistoryExportRequest> request;  // none: no export asked, or `error`
  std::string error;                            // empty unless the arguments are wrong
};

HistoryExportResult InterpretHistoryExport(const RawHistoryExportArguments& raw);

}  // namespace ombrel::app
