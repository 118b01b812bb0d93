// SPDX-License-Identifier: GPL-3.0-or-later
// One Ombrel opened by the open sequence the window tool's connection uses
// too (core/open_sequence.h), with its record and report operations;
// closed when the object goes.
#pragma once

#include <memory>
#include <string>

#include "ctl/attached_ombrels.h"
#include "device/device_record.h"
#include "device/hid_library.h"
#include "device/report_operations.h"

namespace ombrel::ctl {

class OpenOmbrel {
 public:
  // Null with `error` set when the library refuses; a refusal for lack of
  // permission names the udev rule that mends it and sets `denied`.
  static std::unique_ptr<OpenOmbrel> Open(device::HidLibrary& library,
                                          const AttachedOmbrel& ombrel, std::string* error,
                                          bool* denied = nullptr);
  ~OpenOmbrel();
  OpenOmbrel(const OpenOmbrel&) = delete;
  OpenOmbrel& operator=(const OpenOmbrel&) = delete;

  device::HidLibrary& library() { return library_; }
  device::HidDevice handle() const { return handle_; }
  device::DeviceRecord& record() { return record_; }
  device::ReportOperations& reports() { return reports_; }
  const AttachedOmbrel& identity() const { return identity_; }

 private:
  OpenOmbrel(device::HidLibrary& library, device::HidDevice handle, AttachedOmbrel identity);

  device::HidLibrary& library_;
  device::HidDevice handle_;
  AttachedOmbrel identity_;
  device::DeviceRecord record_;
  device::ReportOperations reports_{library_, handle_, record_};
};

}  // namespace ombrel::ctl
