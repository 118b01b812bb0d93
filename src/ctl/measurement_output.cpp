// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/measurement_output.h"

#include "core/measurement_line.h"
#include "history/archived_use.h"
#include "history/calendar_date.h"
#include "history/day_split.h"

namespace ombrel::ctl {

std::vector<MeasurementRow> MeasurementRows(const std::string& device, int clockCentury,
                                            const std::vector<ListDownload>& lists) {
  std::vector<MeasurementRow> rows;
  for (const ListDownload& list : lists) {
    int place = 0;
    for (const device::MeasurementRecord& record : list.records) {
      MeasurementRow row;
      row.device = device;
      row.programme = std::string(MeasurementListName(list.list));
      // The export's texts and validity, so a use reads the same in both.
      row.date = history::RawDateText(record, clockCentury);
      row.time = history::RawTimeText(record);
      row.durationSeconds = record.durationSeconds;
      const auto start = history::DecodeUseStart(record, clockCentury);
      row.valid = start.has_value();
      // Not lent to anyone yet: the night it counts for under the default split.
      if (start) {
        row.day = history::FormatIsoDate(history::DayOfUse(*start, history::kDefaultDaySplitMinute));
      }
      row.position = history::ListedPosition(place++);
      row.raw = record;
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

std::string MeasurementCsvRows(const std::vector<MeasurementRow>& rows) {
  std::string csv;
  for (const MeasurementRow& row : rows) {
    csv += history::CsvField(row.device) + ",," + row.programme + "," + row.date + "," + row.time + "," +
           std::to_string(row.durationSeconds) + "," + (row.valid ? "true" : "false") + ",,," +
           row.day + "\r\n";
  }
  return csv;
}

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
