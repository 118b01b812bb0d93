// SPDX-License-Identifier: GPL-3.0-or-later
// The archived uses written out for other programs: CSV (RFC 4180, UTF-8,
// CRLF line ends, ISO 8601 dates) with the header
//   device,patient,programme,date,time,duration_seconds,valid,clinic_id,loan_from,day
// one row per use, and JSON with the same fields plus the raw record. The
// patient is the one of the use's loan; `day` is the day the use counts
// for with the day split (empty for an invalid use). The columns after
// `valid` came later: a reader of the first seven reads them as before.
// An invalid use keeps its raw numbers in date and time ("2017-13-05",
// "22:75") with valid false, so nothing of it is lost.
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "history/archived_use.h"
#include "history/day_split.h"
#include "history/loan_book.h"

namespace ombrel::history {

// Device identity -> patient label; a device missing here has an empty label.
using PatientLabels = std::map<std::string, std::string>;
// Each labelled device lent to its label from the earliest day.
LoanBook LoansOfLabels(const PatientLabels& labels);

struct ExportContext {
  LoanBook loans;
  int daySplitMinute = kDefaultDaySplitMinute;
};

enum class ExportFormat { Csv, Json, Pdf };

// By the file name's extension, case ignored: .csv, .json, .pdf; none for any other.
std::optional<ExportFormat> ExportFormatOf(std::string_view path);

inline constexpr std::string_view kCsvHeader =
    "device,patient,programme,date,time,duration_seconds,valid,clinic_id,loan_from,day";

// One CSV field: quoted when it holds a comma, a quote, CR or LF (quotes
// doubled). Text that a spreadsheet would run as a formula (first character
// = + - @ tab or CR) gets a leading apostrophe, since labels and serials
// come from outside.
std::string CsvField(std::string_view text);

// One row, CRLF included, for a writer that streams.
void WriteHistoryCsvRow(std::ostream& out, const ArchivedUse& use, const ExportContext& context);
void WriteHistoryCsv(std::ostream& out, std::span<const ArchivedUse> uses,
                     const ExportContext& context);
void WriteHistoryCsv(std::ostream& out, std::span<const ArchivedUse> uses,
                     const PatientLabels& labels);

// {"day_split": "HH:MM", "uses": [{"device", "patient", "clinic_id",
//  "loan_from", "day", "programme", "date", "time", "duration_seconds",
//  "valid", "list_generation", "position", "first_downloaded",
//  "raw": {"hourMinute", "monthYear", "day", "durationSeconds"}}, ...]};
// "position" counts from 1 in its list (ListedPosition), as ombrelctl's
// download does. Bytes that are not UTF-8 become U+FFFD.
void WriteHistoryJson(std::ostream& out, std::span<const ArchivedUse> uses,
                      const ExportContext& context);
void WriteHistoryJson(std::ostream& out, std::span<const ArchivedUse> uses,
                      const PatientLabels& labels);

// The CSV or JSON export's bytes; none for a PDF, which is the history
// window's printed report.
std::optional<std::string> HistoryExportText(ExportFormat format, std::span<const ArchivedUse> uses,
                                             const ExportContext& context);

}  // namespace ombrel::history
