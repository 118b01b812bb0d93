// SPDX-License-Identifier: GPL-3.0-or-later
// A report written to a file in the format its name asks for, from the
// window or from the command line without a window.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <string>

#include "history/history_export.h"
#include "history_window/history_report.h"

namespace ombrel::history_window {

// CSV and JSON hold the sessions the report lists; PDF is the printed
// report. Written whole or not at all (history/whole_file.h): false with
// `error` set, and the old file kept, when the file cannot be written.
bool WriteHistoryFile(history::ExportFormat format, const QString& path,
                      const HistoryReport& report, const QDateTime& madeAt, QString& error);

// The report of one device of the archive at `archivePath`, opened read-only.
// Without `deviceIdentity` the archive must hold exactly one device. Without
// `range`, every use. Days run from `splitMinute` to the next day's. None with `error` set when the archive cannot be read
// or the device is not in it.
std::optional<HistoryReport> ReportFromArchive(const std::string& archivePath,
                                               const std::optional<std::string>& deviceIdentity,
                                               const std::optional<history::DateRange>& range,
                                               const history::CalendarDate& today,
                                               int splitMinute, QString& error);

// The PDF report the command line asks for: the report of one device (see
// ReportFromArchive), written whole or not at all. CSV and JSON need no
// window: archive/history_export_file.h writes them.
bool WriteArchiveReport(const std::string& archivePath, const QString& outPath,
                        const std::optional<std::string>& deviceIdentity,
                        const std::optional<history::DateRange>& range,
                        const history::CalendarDate& today, int splitMinute, QString& error);

}  // namespace ombrel::history_window
