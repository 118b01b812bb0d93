// SPDX-License-Identifier: GPL-3.0-or-later
// The two counter resets of the parameters dialog as exchange sequences,
// shared by the dialog and the command line. `Reports` is anything with the
// report operations' names: the main dialog or device::ReportOperations.
#pragma once

#include "device/device_record.h"

namespace ombrel::parameters {

// Report 0x07, then the usage times the device reports after it (0x0E).
// The record's usage counts change only through that read: the device, not
// the tool, says what they are now.
template <typename Reports>
bool ResetUsageCounters(Reports& reports) {
  return reports.SendUsageReset() && reports.ReadUsage();
}

// Zeroes both battery counters, sends them in report 0x05 (which carries the
// self-test byte and the measurement counts back as held) and reads the
// status back (0x0C).
template <typename Reports>
bool ResetBatteryCounters(device::DeviceRecord& record, Reports& reports) {
  record.batteryConnectionCount = 0;
  record.batteryFullChargeCount = 0;
  return reports.WriteStatus() && reports.ReadStatus();
}

}  // namespace ombrel::parameters
