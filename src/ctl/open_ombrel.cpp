// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/open_ombrel.h"

#include <cstdio>

#include "core/open_sequence.h"
#include "ctl/ctl_texts.h"
#include "device/device_strings.h"
#include "device/hid_constants.h"
#include "core/device_access_fix.h"

namespace ombrel::ctl {

OpenOmbrel::OpenOmbrel(device::HidLibrary& library, device::HidDevice handle,
                       AttachedOmbrel identity)
    : library_(library), handle_(handle), identity_(std::move(identity)) {}

OpenOmbrel::~OpenOmbrel() { library_.Close(handle_); }

std::unique_ptr<OpenOmbrel> OpenOmbrel::Open(device::HidLibrary& library,
                                             const AttachedOmbrel& ombrel, std::string* error,
                                             bool* denied) {
  device::HidDevice handle = nullptr;
  const device::HidStatus status = core::OpenOmbrelDevice(library, ombrel.index, &handle);
  if (status != device::kHidSuccess || handle == nullptr) {
    const std::string where =
        Fill(translate("ombrel::ctl", "cannot open %1"), {device::DisplayText(ombrel.path)});
    if (denied != nullptr) *denied = status == device::kHidAccessDenied;
    if (status == device::kHidAccessDenied) {
      *error = where + ".\n" + link::AccessDeniedFix();
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "0x%02X", status);
      *error = Fill(translate("ombrel::ctl", "%1 (device library status %2)"), {where, code});
    }
    return nullptr;
  }
  return std::unique_ptr<OpenOmbrel>(new OpenOmbrel(library, handle, ombrel));
}

}  // namespace ombrel::ctl
