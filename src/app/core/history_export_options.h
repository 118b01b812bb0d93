// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of a history export:
//   --export-history=OUT.csv|OUT.json|OUT.pdf [--device=ID] [--from=DATE] [--to=DATE]
//   [--day-split=HH:MM]
// and of the history window, --history [--device=ID] [--from=DATE --to=DATE],
// read into requests, without any toolkit.
#pragma once

#include <optional>
#include <string>

#include "history/calendar_date.h"
#include "history/day_split.h"
#include "history/history_export.h"
#include "history/statistics.h"

namespace ombrel::app {

struct HistoryExportRequest {
  std::string outPath;
  history::ExportFormat format = history::ExportFormat::Csv;
  std::optional<std::string> deviceIdentity;  // none: every device
  std::optional<history::CalendarDate> from;  // none: from the first use
  std::optional<history::CalendarDate> to;    // none: to the last use
  int splitMinute = history::kDefaultDaySplitMinute;  // where the days of the report and of each use start

  // The dated uses between from and to; none when neither is given (every
  // use, undated ones too).
  std::optional<history::DateRange> Range() const;
};

struct RawHistoryExportArguments {
  std::optional<std::string> outPath;
  std::optional<std::string> deviceIdentity;
  std::optional<std::string> from;
  std::optional<std::string> to;
  std::optional<std::string> daySplit;
};

// Where the history window opens: a device and a range, each optional.
struct HistoryWindowRequest {
  std::optional<std::string> deviceIdentity;
  std::optional<history::DateRange> range;
};

struct HistoryExportResult {
  std::optional<HistoryExportRequest> request;  // none: no export asked, or `error`
  std::string error;                            // empty unless the arguments are wrong
};

// `forWindow`: --history was given, so --device, --from and --to without
// --export-history say where the window opens.
HistoryExportResult InterpretHistoryExport(const RawHistoryExportArguments& raw,
                                           bool forWindow = false);

struct HistoryWindowResult {
  HistoryWindowRequest request;
  std::string error;  // empty unless the arguments are wrong
};
HistoryWindowResult InterpretHistoryWindow(const RawHistoryExportArguments& raw);

}  // namespace ombrel::app
