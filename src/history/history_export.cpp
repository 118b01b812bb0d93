// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history_export.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <sstream>

namespace ombrel::history {
namespace {

constexpr std::string_view kCsvLineEnd = "\r\n";
constexpr int kJsonIndent = 2;

// What a use's loan says of it: patient, clinic identifier, first day (empty when none).
struct UseOwner {
  std::string patient;
  std::string clinicId;
  std::string loanFrom;
};

// No loan gives all three fields empty. A loan with no patient (the device came back) still gives
// its first day, but no name or identifier.
UseOwner OwnerOf(const ArchivedUse& use, const LoanBook& loans) {
  const Loan* loan = loans.LoanOf(use);
  if (loan == nullptr) return {};
  UseOwner owner;
  owner.loanFrom = FormatIsoDate(loan->from);
  if (loan->patient) {
    owner.patient = loan->patient->name;
    owner.clinicId = loan->patient->clinicId;
  }
  return owner;
}

std::string CountedDay(const ArchivedUse& use, int splitMinute) {
  const auto start = use.Start();
  // Empty for a use without a valid start; the JSON writer turns that into null.
  return start ? FormatIsoDate(DayOfUse(*start, splitMinute)) : std::string();
}

// Compares the last suffix.size() characters after tolower on each, so "DATA.CSV" matches ".csv".
bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<long>(suffix.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

bool StartsLikeFormula(std::string_view text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

}  // namespace

std::optional<ExportFormat> ExportFormatOf(std::string_view path) {
  // Only the final extension counts: "a.csv.json" is JSON.
  if (EndsWithNoCase(path, ".csv")) return ExportFormat::Csv;
  if (EndsWithNoCase(path, ".json")) return ExportFormat::Json;
  if (EndsWithNoCase(path, ".pdf")) return ExportFormat::Pdf;
  return std::nullopt;
}

std::string CsvField(std::string_view text) {
  std::string field;
  // The apostrophe goes in before the quoting test, so "=1,2" comes out as "'=1,2" wrapped in
  // double quotes.
  if (StartsLikeFormula(text)) field += '\'';
  field += text;
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char character : field) {
    // Doubles each quote: a"b becomes "a""b".
    if (character == '"') quoted += '"';
    quoted += character;
  }
  return quoted + '"';
}

LoanBook LoansOfLabels(const PatientLabels& labels) {
  std::vector<Loan> loans;
  for (const auto& [device, label] : labels) {
    // An empty label adds no loan, so that device's uses get an empty patient. The earliest loan
    // day puts every dated use of a labelled device inside its loan.
    if (!label.empty()) loans.push_back({device, kEarliestLoanDay, Patient{label, {}}});
  }
  return LoanBook(std::move(loans));
}

void WriteHistoryCsvRow(std::ostream& out, const ArchivedUse& use, const ExportContext& context) {
  const UseOwner owner = OwnerOf(use, context.loans);
  // Fields must stay in kCsvHeader's order. loan_from and day are left blank when OwnerOf or
  // CountedDay find nothing.
  out << CsvField(use.deviceIdentity) << ',' << CsvField(owner.patient) << ','
      << ProgrammeName(use.programme) << ',' << RawDateText(use.record, use.clockCentury) << ','
      << RawTimeText(use.record) << ',' << use.record.durationSeconds << ','
      << (use.valid() ? "true" : "false") << ',' << CsvField(owner.clinicId) << ','
      << owner.loanFrom << ',' << CountedDay(use, context.daySplitMinute) << kCsvLineEnd;
}

void WriteHistoryCsv(std::ostream& out, std::span<const ArchivedUse> uses,
                     const ExportContext& context) {
  out << kCsvHeader << kCsvLineEnd;
  // Uses are written in the order given, with nothing sorted or filtered, so invalid uses appear
  // with valid false.
  for (const ArchivedUse& use : uses) WriteHistoryCsvRow(out, use, context);
}

void WriteHistoryCsv(std::ostream& out, std::span<const ArchivedUse> uses,
                     const PatientLabels& labels) {
  // The labels become a loan book, and the day split stays at its default.
  WriteHistoryCsv(out, uses, ExportContext{LoansOfLabels(labels)});
}

void WriteHistoryJson(std::ostream& out, std::span<const ArchivedUse> uses,
                      const ExportContext& context) {
  nlohmann::json list = nlohmann::json::array();
  for (const ArchivedUse& use : uses) {
    const UseOwner owner = OwnerOf(use, context.loans);
    const std::string day = CountedDay(use, context.daySplitMinute);
    // A missing loan or day becomes JSON null, while patient and clinic_id stay empty strings.
    // "raw" carries the record's fields untouched, so an invalid use can be decoded again.
    list.push_back({
        {"device", use.deviceIdentity},
        {"patient", owner.patient},
        {"clinic_id", owner.clinicId},
        {"loan_from", owner.loanFrom.empty() ? nlohmann::json() : nlohmann::json(owner.loanFrom)},
        {"day", day.empty() ? nlohmann::json() : nlohmann::json(day)},
        {"programme", ProgrammeName(use.programme)},
        {"date", RawDateText(use.record, use.clockCentury)},
        {"time", RawTimeText(use.record)},
        {"duration_seconds", use.record.durationSeconds},
        {"valid", use.valid()},
        {"list_generation", use.listGeneration},
        {"position", ListedPosition(use.position)},
        {"first_downloaded", use.firstDownloadedAt},
        {"raw",
         {{"hourMinute", use.record.hourMinute},
          {"monthYear", use.record.monthYear},
          {"day", use.record.day},
          {"durationSeconds", use.record.durationSeconds}}},
    });
  }
  const nlohmann::json document = {{"day_split", FormatDaySplit(context.daySplitMinute)},
                                   {"uses", std::move(list)}};
  // With the replace handler, invalid UTF-8 in an identity or label is written as U+FFFD; by
  // default dump would throw instead.
  out << document.dump(kJsonIndent, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

void WriteHistoryJson(std::ostream& out, std::span<const ArchivedUse> uses,
                      const PatientLabels& labels) {
  WriteHistoryJson(out, uses, ExportContext{LoansOfLabels(labels)});
}

std::optional<std::string> HistoryExportText(ExportFormat format, std::span<const ArchivedUse> uses,
                                             const ExportContext& context) {
  // One string stream collects the whole export in memory before it is returned.
  std::ostringstream text;
  switch (format) {
    case ExportFormat::Csv:
      WriteHistoryCsv(text, uses, context);
      return text.str();
    case ExportFormat::Json:
      WriteHistoryJson(text, uses, context);
      return text.str();
    case ExportFormat::Pdf:
      break;
  }
  return std::nullopt;
}

}  // namespace ombrel::history
