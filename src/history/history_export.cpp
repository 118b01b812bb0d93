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

std::string LabelOf(const PatientLabels& labels, const std::string& device) {
  const auto found = labels.find(device);
  return found == labels.end() ? std::string() : found->second;
}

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
  if (EndsWithNoCase(path, ".csv")) return ExportFormat::Csv;
  if (EndsWithNoCase(path, ".json")) return ExportFormat::Json;
  if (EndsWithNoCase(path, ".pdf")) return ExportFormat::Pdf;
  return std::nullopt;
}

std::string CsvField(std::string_view text) {
  std::string field;
  if (StartsLikeFormula(text)) field += '\'';
  field += text;
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char character : field) {
    if (character == '"') quoted += '"';
    quoted += character;
  }
  return quoted + '"';
}

void WriteHistoryCsv(std::ostream& out, std::span<const ArchivedUse> uses,
                     const PatientLabels& labels) {
  out << kCsvHeader << kCsvLineEnd;
  for (const ArchivedUse& use : uses) {
    out << CsvField(use.deviceIdentity) << ',' << CsvField(LabelOf(labels, use.deviceIdentity))
        << ',' << ProgrammeName(use.programme) << ',' << RawDateText(use.record, use.clockCentury)
        << ',' << RawTimeText(use.record) << ',' << use.record.durationSeconds << ','
        << (use.valid() ? "true" : "false") << kCsvLineEnd;
  }
}

void WriteHistoryJson(std::ostream& out, std::span<const ArchivedUse> uses,
                      const PatientLabels& labels) {
  nlohmann::json list = nlohmann::json::array();
  for (const ArchivedUse& use : uses) {
    list.push_back({
        {"device", use.deviceIdentity},
        {"patient", LabelOf(labels, use.deviceIdentity)},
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
  const nlohmann::json document = {{"uses", std::move(list)}};
  out << document.dump(kJsonIndent, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

std::optional<std::string> HistoryExportText(ExportFormat format, std::span<const ArchivedUse> uses,
                                             const PatientLabels& labels) {
  std::ostringstream text;
  switch (format) {
    case ExportFormat::Csv:
      WriteHistoryCsv(text, uses, labels);
      return text.str();
    case ExportFormat::Json:
      WriteHistoryJson(text, uses, labels);
      return text.str();
    case ExportFormat::Pdf:
      break;
  }
  return std::nullopt;
}

}  // namespace ombrel::history
