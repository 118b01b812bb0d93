// SPDX-License-Identifier: GPL-3.0-or-later
// The fourteen settings report operations: each sizes a buffer as the
// library says, sends or receives one report and leaves the bytes to the
// codec of settings_reports.h. Each returns true exactly when the library
// returned status 0; a failed read leaves the record untouched. None checks
// that a device is open: the callers do.
#pragma once

#include "device/device_record.h"
#include "device/hid_library.h"
#include "device/settings_reports.h"

namespace ombrel::device {

class ReportOperations {
 public:
  // `handle` is the owner's device handle, read at every call so the
  // operations follow connection and disconnection.
  ReportOperations(HidLibrary& library, HidDevice& handle, DeviceRecord& record)
      : library_(library), handle_(handle), record_(record) {}

  bool WriteClock();
  bool WriteCentury();
  bool WriteAlarm();
  bool WriteSettings();
  bool WriteStatus();
  bool WriteLedTest();
  bool SendUsageReset();

  bool ReadClock();
  bool ReadCentury();
  bool ReadAlarm();
  bool ReadSettings();
  bool ReadStatus();
  bool ReadLedTest();
  bool ReadUsage();

 private:
  bool Write(const SettingsReport& layout);
  bool Read(const SettingsReport& layout);

  HidLibrary& library_;
  HidDevice& handle_;
  DeviceRecord& record_;
};

}  // namespace ombrel::device
