// SPDX-License-Identifier: GPL-3.0-or-later
// One measurement list as the patient dialog downloaded it, for the archive.
#pragma once

#include <string>
#include <vector>

#include "device/measurement_reports.h"
#include "core/programme.h"

namespace ombrel::archive {

struct DownloadedList {
  std::string deviceIdentity;  // the device's serial, or what stands for it
  history::Programme programme = history::Programme::SleepInduction;
  int clockCentury = 0;  // the device's clock as read at connection: full year / 100 - 20
  // The whole list, in the order the device sent it: position 0 first.
  std::vector<device::MeasurementRecord> records;
  std::string downloadedAt;  // ISO 8601 UTC; empty: the moment it is stored
};

}  // namespace ombrel::archive
