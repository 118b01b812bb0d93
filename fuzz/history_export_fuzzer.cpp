// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV and JSON export of archive rows with hostile strings: identities,
// patient labels and download times of any bytes (quotes, commas, line
// breaks, formula starts, invalid UTF-8) and fields of any value. The CSV
// reads back, by a reader of its own here, as the header and one row of
// seven fields per use, with each text as stored (a formula start behind an
// apostrophe) and every line ending in CRLF; the JSON parses, holds one
// entry per use and keeps every valid text as it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "history/history_export.h"

namespace {

using ombrel::history::ArchivedUse;
using Row = std::vector<std::string>;

constexpr int kMaxUses = 16;
constexpr std::size_t kMaxTextBytes = 60;

// RFC 4180 with CRLF line ends; false when the text is not that.
bool ReadCsv(const std::string& text, std::vector<Row>& rows) {
  Row row;
  std::string field;
  bool quoted = false;
  bool wasQuoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    if (c == '"') {
      if (!field.empty() || wasQuoted) return false;
      quoted = wasQuoted = true;
    } else if (c == ',') {
      row.push_back(field);
      field.clear();
      wasQuoted = false;
    } else if (c == '\r') {
      if (i + 1 >= text.size() || text[i + 1] != '\n') return false;
      ++i;
      row.push_back(field);
      rows.push_back(row);
      row.clear();
      field.clear();
      wasQuoted = false;
    } else if (c == '\n') {
      return false;
    } else {
      if (wasQuoted) return false;
      field += c;
    }
  }
  return !quoted && row.empty() && field.empty();
}

std::string AsCsvText(const std::string& text) {
  if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) {
    return "'" + text;
  }
  return text;
}

bool ValidUtf8(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

// The raw fields as the export writes them, worked out here.
bool Valid(const ArchivedUse& use) {
  const int year = (use.clockCentury + 20) * 100 + use.record.monthYear % 100;
  const int month = use.record.monthYear / 100;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || use.record.day < 1) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (use.record.day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) return false;
  return use.record.hourMinute / 100 < 24 && use.record.hourMinute % 100 < 60;
}

std::string Padded(int value, std::size_t width) {
  std::string text = std::to_string(value < 0 ? -value : value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

std::string DateText(const ArchivedUse& use) {
  const int year = (use.clockCentury + 20) * 100 + use.record.monthYear % 100;
  return Padded(year, year < 0 ? 3 : 4) + "-" + Padded(use.record.monthYear / 100, 2) + "-" +
         Padded(use.record.day, 2);
}

std::string TimeText(const ArchivedUse& use) {
  return Padded(use.record.hourMinute / 100, 2) + ":" + Padded(use.record.hourMinute % 100, 2);
}

std::string Text(FuzzedDataProvider& input) {
  static constexpr const char* kHostile[] = {"=cmd|'/c calc'!A1", "a,b", "\"quoted\"", "line\r\nbreak",
                                             "\n", "@SUM(1)", "-2", "+1", "\tx", "\xff\xfe", ""};
  if (input.ConsumeBool()) return input.PickValueInArray(kHostile);
  return input.ConsumeRandomLengthString(kMaxTextBytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  std::vector<ArchivedUse> uses;
  ombrel::history::PatientLabels labels;
  for (int n = input.ConsumeIntegralInRange<int>(0, kMaxUses); n > 0; --n) {
    ArchivedUse use;
    use.deviceIdentity = Text(input);
    if (input.ConsumeBool()) labels[use.deviceIdentity] = Text(input);
    use.programme = input.ConsumeBool() ? ombrel::history::Programme::SleepInduction
                                        : ombrel::history::Programme::LightTherapy;
    use.listGeneration = input.ConsumeIntegral<int>();
    use.position = input.ConsumeIntegral<int>();
    use.record.hourMinute = input.ConsumeIntegral<std::uint16_t>();
    use.record.monthYear = input.ConsumeIntegral<std::uint16_t>();
    use.record.day = input.ConsumeIntegral<std::uint8_t>();
    use.record.durationSeconds = input.ConsumeIntegral<std::uint16_t>();
    use.clockCentury = input.ConsumeIntegralInRange<int>(-20, 79);
    use.firstDownloadedAt = Text(input);
    uses.push_back(use);
  }

  std::ostringstream csv;
  ombrel::history::WriteHistoryCsv(csv, uses, labels);
  std::vector<Row> rows;
  FUZZ_CHECK(ReadCsv(csv.str(), rows));
  FUZZ_CHECK(rows.size() == uses.size() + 1);
  FUZZ_CHECK((rows[0] == Row{"device", "patient", "programme", "date", "time", "duration_seconds",
                              "valid", "clinic_id", "loan_from", "day"}));
  for (std::size_t i = 0; i < uses.size(); ++i) {
    const Row& row = rows[i + 1];
    FUZZ_CHECK(row.size() == 10);
    // Labels carry no clinic identifier; a loan start goes with a patient only.
    FUZZ_CHECK(row[7].empty());
    FUZZ_CHECK(row[8].empty() == row[1].empty());
    FUZZ_CHECK(row[9].empty() == !Valid(uses[i]));
    FUZZ_CHECK(row[9].empty() || row[9].size() == 10);
    FUZZ_CHECK(row[0] == AsCsvText(uses[i].deviceIdentity));
    const auto label = labels.find(uses[i].deviceIdentity);
    // A label is a loan from the first day: each use placed in time is its
    // patient's; one neither its record nor its download dates has none.
    FUZZ_CHECK(row[1].empty() || row[1] == AsCsvText(label == labels.end() ? "" : label->second));
    FUZZ_CHECK(row[2] == "sleep_induction" || row[2] == "light_therapy");
    FUZZ_CHECK(row[5] == std::to_string(uses[i].record.durationSeconds));
    FUZZ_CHECK(row[6] == (Valid(uses[i]) ? "true" : "false"));
    FUZZ_CHECK(row[3] == DateText(uses[i]));
    FUZZ_CHECK(row[4] == TimeText(uses[i]));
  }

  std::ostringstream json;
  ombrel::history::WriteHistoryJson(json, uses, labels);
  const auto document = nlohmann::json::parse(json.str(), nullptr, false);
  FUZZ_CHECK(!document.is_discarded());
  FUZZ_CHECK(document.at("uses").size() == uses.size());
  for (std::size_t i = 0; i < uses.size(); ++i) {
    const auto& entry = document.at("uses").at(i);
    if (ValidUtf8(uses[i].deviceIdentity)) FUZZ_CHECK(entry.at("device") == uses[i].deviceIdentity);
    if (ValidUtf8(uses[i].firstDownloadedAt)) {
      FUZZ_CHECK(entry.at("first_downloaded") == uses[i].firstDownloadedAt);
    }
    // Listed from 1; the archive keeps the place from 0.
    FUZZ_CHECK(entry.at("position") == static_cast<long long>(uses[i].position) + 1);
    FUZZ_CHECK(entry.at("list_generation") == uses[i].listGeneration);
    FUZZ_CHECK(entry.at("raw").at("monthYear") == uses[i].record.monthYear);
    FUZZ_CHECK(entry.at("valid") == Valid(uses[i]));
    FUZZ_CHECK(entry.at("date") == rows[i + 1][3] && entry.at("time") == rows[i + 1][4]);
  }
  return 0;
}
