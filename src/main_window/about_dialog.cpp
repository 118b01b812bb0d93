// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/about_dialog.h"

#include "ui/dialog_template.h"
#include "ui/resource_ids.h"

namespace ombrel {

// The library is kept by reference, so it must outlive the dialog.
CAboutDlg::CAboutDlg(ui::WindowSystem& windows, device::HidLibrary& library)
    : ui::Dialog(windows, ui::kAboutDialogId), library_(library) {}

bool CAboutDlg::OnInitDialog() {
  device::HidLibraryVersion version;
  // Without a version the label keeps its resource text "Major.Minor".
  if (library_.GetHidLibraryVersion(&version) == device::kHidSuccess) {
    window().SetText(ids::kAboutLibraryVersion, FormatLibraryVersion(version));
  }
  return true;
}

std::string FormatLibraryVersion(const device::HidLibraryVersion& version) {
  return std::to_string(version.major) + "." + std::to_string(version.minor) +
         (version.release ? "" : " (Debug)");
}

}  // namespace ombrel
