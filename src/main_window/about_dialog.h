// SPDX-License-Identifier: GPL-3.0-or-later
// The About box (100): the program's version and the device library's.
#pragma once

#include <string>

#include "device/hid_library.h"
#include "ui/dialog.h"

namespace ombrel {

class CAboutDlg : public ui::Dialog {
 public:
  CAboutDlg(ui::WindowSystem& windows, device::HidLibrary& library);
  bool OnInitDialog() override;

 private:
  device::HidLibrary& library_;
};

// "6.2", or "6.2 (Debug)" for a debug build of the library.
std::string FormatLibraryVersion(const device::HidLibraryVersion& version);

}  // namespace ombrel
