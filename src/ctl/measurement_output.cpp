// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/measurement_output.h"

#include <chrono>
#include <cstdio>

#include "core/field_rules.h"
#include "core/measurement_line.h"

namespace ombrel::ctl {
namespace {

constexpr int kHundred = 100;

// The month is range-checked before the cast so that a month like 0 or 13 fails here.
// year_month_day::ok also rejects days past the month's end, leap years included. Hour and minute
// are checked only against their upper bounds.
bool ValidUse(int year, int month, int day, int hour, int minute) {
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  return month >= 1 && month <= 12 && day >= 1 && date.ok() && hour < 24 && minute < 60;
}

}  // namespace

// The fields are packed as decimal digits: monthYear 1217 gives month 12 and two-digit year 17,
// which FullYear combines with the clock century; hourMinute 730 gives 07:30.
std::vector<MeasurementRow> MeasurementRows(const std::string& device, int clockCentury,
                                            const std::vector<ListDownload>& lists) {
  std::vector<MeasurementRow> rows;
  for (const ListDownload& list : lists) {
    int position = 0;
    for (const device::MeasurementRecord& record : list.records) {
      MeasurementRow row;
      row.device = device;
      row.programme = std::string(MeasurementListName(list.list));
      const int month = record.monthYear / kHundred;
      const int year = fields::FullYear(static_cast<std::uint8_t>(clockCentury),
                                        static_cast<std::uint8_t>(record.monthYear % kHundred));
      const int hour = record.hourMinute / kHundred;
      const int minute = record.hourMinute % kHundred;
      char date[32];
      std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, record.day);
      char time[16];
      std::snprintf(time, sizeof time, "%02d:%02d", hour, minute);
      row.date = date;
      row.time = time;
      row.durationSeconds = record.durationSeconds;
      // Validity is judged on the decoded numbers, while date and time above keep whatever those
      // numbers were.
      row.valid = ValidUse(year, month, record.day, hour, minute);
      // Positions restart at 1 for each list, so both lists of a device have a record at position
      // 1.
      row.position = ++position;
      row.raw = record;
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

// A field that begins with =, +, -, @, tab or CR gets a leading apostrophe, so a spreadsheet reads
// it as text and not as a formula. The field is then quoted only if it holds a comma, quote, CR or
// LF, with inner quotes doubled: a"b,c becomes "a""b,c".
std::string CsvField(std::string_view text) {
  std::string field(text);
  if (!field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos) {
    // A character, not "'": GCC 12 at -O3 sees that copy as overlapping (false -Wrestrict).
    field.insert(field.begin(), '\'');
  }
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// Only the device column is escaped; the other columns are built here from digits, fixed names and
// true/false. The empty second column stands where JSON writes "patient" as "", and the column
// order must stay in step with kMeasurementCsvHeader.
std::string MeasurementCsvRows(const std::vector<MeasurementRow>& rows) {
  std::string csv;
  for (const MeasurementRow& row : rows) {
    csv += CsvField(row.device) + ",," + row.programme + "," + row.date + "," + row.time + "," +
           std::to_string(row.durationSeconds) + "," + (row.valid ? "true" : "false") + "\r\n";
  }
  return csv;
}

// Beside the formatted date and time, "raw" keeps the device's numbers, so an invalid record can
// still be read as it came.
nlohmann::json MeasurementJson(const std::vector<MeasurementRow>& rows) {
  nlohmann::json uses = nlohmann::json::array();
  for (const MeasurementRow& row : rows) {
    uses.push_back({{"device", row.device},
                    {"patient", ""},
                    {"programme", row.programme},
                    {"date", row.date},
                    {"time", row.time},
                    {"duration_seconds", row.durationSeconds},
                    {"valid", row.valid},
                    {"position", row.position},
                    {"raw",
                     {{"hourMinute", row.raw.hourMinute},
                      {"monthYear", row.raw.monthYear},
                      {"day", row.raw.day},
                      {"durationSeconds", row.raw.durationSeconds}}}});
  }
  return uses;
}

// Each list starts with a line such as "sleep_induction: 3 of 10", followed by its records
// numbered from 1 and indented two spaces; a list with no records shows only its header line.
std::string MeasurementTable(const std::vector<ListDownload>& lists) {
  std::string table;
  for (const ListDownload& list : lists) {
    table += std::string(MeasurementListName(list.list)) + ": " +
             std::to_string(list.records.size()) + " of " + std::to_string(list.announced) +
             "\n";
    int line = 0;
    for (const device::MeasurementRecord& record : list.records) {
      table += "  " + measurements::FormatMeasurementLine(++line, record) + "\n";
    }
  }
  return table;
}

}  // namespace ombrel::ctl
