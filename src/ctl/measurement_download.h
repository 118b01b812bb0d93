// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement transfer of the patient dialog, run to its end once: the
// counts from the status report, the command 0x11 for each wanted list that
// is not empty, then interrupt reads until every list is complete or the
// device falls silent.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "ctl/measurement_archive_sink.h"
#include "ctl/open_ombrel.h"

namespace ombrel::ctl {

struct ListDownload {
  MeasurementList list = MeasurementList::SleepInduction;
  int announced = 0;  // the device's count when the transfer started
  std::vector<device::MeasurementRecord> records;
  bool complete() const { return static_cast<int>(records.size()) >= announced; }
};

struct DownloadProgress {
  const std::vector<ListDownload>& lists;
};

struct DownloadRequest {
  std::vector<MeasurementList> lists;
  // How long the transfer waits for the next record before it gives up.
  std::chrono::milliseconds silenceLimit = std::chrono::seconds(5);
  std::function<void(const DownloadProgress&)> progress;  // after each read that brought records
};

struct DownloadResult {
  std::vector<ListDownload> lists;  // in the order asked
  std::string error;                // empty: every list came complete
  bool timedOut = false;            // the device fell silent mid-transfer
};

DownloadResult DownloadMeasurements(OpenOmbrel& ombrel, const DownloadRequest& request);

// Sends the erase command of `list`, then reads the status until the
// device reports the list empty (or `limit` passes); an error text on failure.
std::string EraseMeasurements(OpenOmbrel& ombrel, MeasurementList list,
                              std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace ombrel::ctl
