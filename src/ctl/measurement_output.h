// SPDX-License-Identifier: GPL-3.0-or-later
// Downloaded measurements written out: as the patient dialog's lines
// (table), or as rows with the history export's columns (CSV, JSON).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "ctl/measurement_download.h"
#include "history/history_export.h"

namespace ombrel::ctl {

// The history export's header: downloaded rows read as exported ones.
inline constexpr std::string_view kMeasurementCsvHeader = history::kCsvHeader;

// One use with its date and time of day in ISO 8601 form. The numbers are
// written as they came, so an invalid record keeps them ("2017-13-05") with
// `valid` false.
struct MeasurementRow {
  std::string device;
  std::string programme;
  std::string date;  // YYYY-MM-DD, the century from the device clock
  std::string time;  // HH:MM
  int durationSeconds = 0;
  bool valid = false;
  std::string day;  // YYYY-MM-DD: the day it counts for (days from 12:00); empty when invalid
  long long position = 0;  // history::ListedPosition: from 1, as the exports number them
  device::MeasurementRecord raw;
};

std::vector<MeasurementRow> MeasurementRows(const std::string& device, int clockCentury,
                                            const std::vector<ListDownload>& lists);

// Rows without the header; CRLF line ends, as the history export.
std::string MeasurementCsvRows(const std::vector<MeasurementRow>& rows);
nlohmann::json MeasurementJson(const std::vector<MeasurementRow>& rows);
// Each list under its name and count, one dialog line per record.
std::string MeasurementTable(const std::vector<ListDownload>& lists);

}  // namespace ombrel::ctl
