// SPDX-License-Identifier: GPL-3.0-or-later
// Device discovery and connection: the device list, connecting and
// disconnecting, and the arrival and removal notices.
#include "device/device_strings.h"
#include "device/hid_constants.h"
#include "hardware_test/test_dialog.h"
#include "core/device_access_fix.h"
#include "localisation/language_tables.h"
#include "main_window/main_dialog.h"
#include "measurements/patient_dialog.h"
#include "parameters/parameters_dialog.h"
#include "ui/resource_ids.h"

namespace ombrel {
namespace {

using device::kOmbrelProductId;
using device::kOmbrelVendorId;

}  // namespace

void CHID_OmbrelDlg::InitDeviceLink() {
  InitSpinRanges();
  EnableDeviceControls(false);
  RefreshDeviceList();
  if (deviceEvents != nullptr) {
    deviceEvents->Subscribe([this](device::DeviceEvent event, const std::string& deviceName) {
      OnDeviceChange(event, deviceName);
    });
    deviceNotification = true;
  }
  window().SetTimer(ids::kMainTimer, ids::kTimerPeriodMs);
}

void CHID_OmbrelDlg::RefreshDeviceList() {
  // The user is choosing from the list: leave it as it is.
  if (window().IsDroppedDown(ids::kDeviceList)) return;
  std::string selectedPath;
  GetSelectedDevicePath(&selectedPath);
  window().ResetContent(ids::kDeviceList);
  deviceListEntryPaths.clear();
  for (std::uint32_t i = 0;
       i < kMaxListedDevices && i < library.GetNumHidDevices(kOmbrelVendorId, kOmbrelProductId);
       ++i) {
    char path[device::kPathBufferSize] = {};
    std::string entryPath;
    if (library.GetHidString(i, kOmbrelVendorId, kOmbrelProductId, device::kHidPathString, path) ==
        device::kHidSuccess) {
      entryPath = device::BufferText(path);
    }
    char product[device::kProductBufferSize] = {};
    if (library.GetHidString(i, kOmbrelVendorId, kOmbrelProductId, device::kHidProductString,
                             product) != device::kHidSuccess) {
      continue;  // a device without a readable name gets no entry
    }
    deviceProducts[i] = device::BufferText(product);
    const int entry = window().AddString(ids::kDeviceList, device::DisplayText(deviceProducts[i]) +
                                                               " (" + std::to_string(i + 1) + ")");
    // The serial tells two devices of the same name apart; a device without one gets no tip.
    char serial[device::kSerialBufferSize] = {};
    if (library.GetHidString(i, kOmbrelVendorId, kOmbrelProductId, device::kHidSerialString,
                             serial) == device::kHidSuccess) {
      window().SetItemTip(ids::kDeviceList, entry, device::DisplayText(device::BufferText(serial)));
    }
    deviceListEntryPaths.push_back(entryPath);
  }
  int reselect = 0;
  for (std::size_t entry = 0; entry < deviceListEntryPaths.size(); ++entry) {
    if (device::SameDevicePath(deviceListEntryPaths[entry], selectedPath)) {
      reselect = static_cast<int>(entry);
      break;
    }
  }
  window().SetCurSel(ids::kDeviceList, reselect);
}

bool CHID_OmbrelDlg::GetSelectedDevicePath(std::string* path) {
  const int selected = window().GetCurSel(ids::kDeviceList);
  if (selected < 0 || static_cast<std::size_t>(selected) >= deviceListEntryPaths.size()) {
    return false;
  }
  *path = deviceListEntryPaths[static_cast<std::size_t>(selected)];
  return true;
}

bool CHID_OmbrelDlg::FindDeviceIndex(const std::string& path, std::uint32_t* index) {
  for (std::uint32_t i = 0; i < library.GetNumHidDevices(kOmbrelVendorId, kOmbrelProductId); ++i) {
    char candidate[device::kPathBufferSize] = {};
    if (library.GetHidString(i, kOmbrelVendorId, kOmbrelProductId, device::kHidPathString,
                             candidate) == device::kHidSuccess &&
        device::SameDevicePath(device::BufferText(candidate), path)) {
      *index = i;
      return true;
    }
  }
  return false;
}

int CHID_OmbrelDlg::Connect() {
  connected = 0;
  std::string path;
  std::uint32_t index = 0;
  if (deviceListEntryPaths.empty()) {
    // An empty list would otherwise leave the button doing nothing visible.
    ShowMessage(link::NoDeviceAttachedMessage(deviceRecord.languageIndex));
  } else if (GetSelectedDevicePath(&path) && FindDeviceIndex(path, &index)) {
    const auto status = library.Open(&deviceHandle, index, kOmbrelVendorId, kOmbrelProductId,
                                     device::kInputBufferCount);
    if (status == device::kHidSuccess) {
      connected = 1;
    } else {
      deviceHandle = nullptr;
      std::string message = localisation::FormatConnectFailure(
          deviceRecord.languageIndex, device::DisplayText(window().GetText(ids::kDeviceList)));
      // hidraw nodes belong to root until the udev rule grants the seat's user access.
      if (status == device::kHidAccessDenied) message += "\n\n" + link::AccessDeniedFix();
      ShowMessage(message);
    }
  }
  if (connected) {
    library.SetTimeouts(deviceHandle, device::kReadTimeoutMs, device::kWriteTimeoutMs);
    window().SetCheck(ids::kConnectButton, 1);
    window().SetText(ids::kConnectButton,
                     std::string(localisation::DisconnectWord(deviceRecord.languageIndex)));
    // A test started before this connection (its start flag survives the
    // disconnection's reset) keeps them and its Test button disabled until it ends.
    const bool testHoldsControls =
        testDialogWindow != nullptr && (testDialog->startRequested() || testDialog->step() != 0);
    EnableDeviceControls(!testHoldsControls);
    if (testDialogWindow != nullptr) testDialogWindow->Enable(ids::kTestButton, !testHoldsControls);
    ReadAll();
    window().EnableMenuItem(ids::kCmdParameters, true);
    window().EnableMenuItem(ids::kCmdPatient, true);
    window().DrawMenuBar();
  } else {
    window().SetCheck(ids::kConnectButton, 0);
    window().SetText(ids::kConnectButton,
                     std::string(localisation::ConnectWord(deviceRecord.languageIndex)));
    window().Enable(ids::kDeviceList, true);
    EnableDeviceControls(false);
    if (testDialogWindow != nullptr) testDialogWindow->Enable(ids::kTestButton, false);
    redisplayArmed = 0;
    writeArmed = 0;
  }
  return connected;
}

bool CHID_OmbrelDlg::Disconnect() {
  const auto status = library.Close(deviceHandle);
  deviceHandle = nullptr;
  const bool closed = status == device::kHidSuccess;
  // The handle is gone even when closing failed, so the dialog shows the
  // disconnected state and the next click connects instead of closing nothing.
  connected = 0;
  if (!closed) {
    ShowMessage(std::string(localisation::DisconnectFailureText(deviceRecord.languageIndex)));
  }
  window().SetCheck(ids::kConnectButton, 0);
  window().SetText(ids::kConnectButton,
                   std::string(localisation::ConnectWord(deviceRecord.languageIndex)));
  window().Enable(ids::kDeviceList, true);
  if (testDialogWindow != nullptr) {
    testDialog->ResetTest();
    testDialogWindow->Enable(ids::kTestButton, false);
  }
  // After the test's reset, which enables them again.
  EnableDeviceControls(false);
  if (parametersDialogWindow != nullptr) parametersDialog->EndDialog(ui::IDCANCEL);
  if (patientDialogWindow != nullptr) patientDialog->EndDialog(ui::IDCANCEL);
  window().EnableMenuItem(ids::kCmdParameters, false);
  window().EnableMenuItem(ids::kCmdPatient, false);
  window().DrawMenuBar();
  redisplayArmed = 0;
  writeArmed = 0;
  return closed;
}

void CHID_OmbrelDlg::OnDeviceChange(device::DeviceEvent event, const std::string& deviceName) {
  if (GetSafeWindow() == nullptr) return;
  if (event == device::DeviceEvent::RemoveComplete) {
    char openPath[device::kPathBufferSize] = {};
    if (library.GetString(deviceHandle, device::kHidPathString, openPath) == device::kHidSuccess &&
        device::SameDevicePath(deviceName, device::BufferText(openPath))) {
      Disconnect();
    }
  }
  RefreshDeviceList();
}

void CHID_OmbrelDlg::OnDeviceListDropDown() {
  if (connected) {
    SendPendingWritesNow();
    Disconnect();
  }
  RefreshDeviceList();
}

void CHID_OmbrelDlg::OnDeviceListCloseUp() {
  std::string path;
  if (!GetSelectedDevicePath(&path)) return;
  std::uint32_t index = 0;
  if (FindDeviceIndex(path, &index)) {
    Connect();
  } else {
    RefreshDeviceList();
  }
}

void CHID_OmbrelDlg::OnConnectClicked() {
  if (window().GetCheck(ids::kConnectButton) != 0) {
    // The user lets the device go: the edits still waiting for a pause go first.
    SendPendingWritesNow();
    Disconnect();
  } else {
    Connect();
  }
}

}  // namespace ombrel
