// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/open_ombrel.h"

#include <cstdio>

#include "device/device_strings.h"
#include "device/hid_constants.h"
#include "core/device_access_fix.h"

namespace ombrel::ctl {

OpenOmbrel::OpenOmbrel(device::HidLibrary& library, device::HidDevice handle,
                       AttachedOmbrel identity)
    : library_(library), handle_(handle), identity_(std::move(identity)) {}

// The destructor closes the handle that Open obtained, so each object owns one open handle for its
// whole life; copying is deleted in the class so that it is never closed twice.
OpenOmbrel::~OpenOmbrel() { library_.Close(handle_); }

std::unique_ptr<OpenOmbrel> OpenOmbrel::Open(device::HidLibrary& library,
                                             const AttachedOmbrel& ombrel, std::string* error,
                                             bool* denied) {
  device::HidDevice handle = nullptr;
  const device::HidStatus status =
      library.Open(&handle, ombrel.index, device::kOmbrelVendorId, device::kOmbrelProductId,
                   device::kInputBufferCount);
  // A success status that still leaves the handle null counts as a failure too, so a constructed
  // object never holds a null handle.
  if (status != device::kHidSuccess || handle == nullptr) {
    const std::string where = "cannot open " + device::DisplayText(ombrel.path);
    // `denied` is optional and is written only on failure. It is true only for the access-denied
    // status.
    if (denied != nullptr) *denied = status == device::kHidAccessDenied;
    if (status == device::kHidAccessDenied) {
      *error = where + ".\n" + link::AccessDeniedFix();
    } else {
      char code[8];
      // The status is printed as at least two hexadecimal digits; for example, a status of 5 gives
      // "0x05".
      std::snprintf(code, sizeof code, "0x%02X", status);
      *error = where + " (device library status " + code + ")";
    }
    return nullptr;
  }
  // The time-outs are set before the object is built, so every report operation made through it
  // uses them.
  library.SetTimeouts(handle, device::kReadTimeoutMs, device::kWriteTimeoutMs);
  return std::unique_ptr<OpenOmbrel>(new OpenOmbrel(library, handle, ombrel));
}

}  // namespace ombrel::ctl
