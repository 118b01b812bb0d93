// SPDX-License-Identifier: GPL-3.0-or-later
// Carries out control-channel commands on the running tool: the virtual
// devices behind it, the main dialog and the shown windows. One answer line
// per received line, never a crash, whatever the line holds.
#pragma once

#include <functional>
#include <string>

#include "app/core/control_command.h"
#include "app/core/control_host.h"
#include "app/core/control_line_reader.h"
#include "device/virtual/virtual_hid_library.h"
#include "application/application.h"

namespace ombrel::app {

// The device reports each measurement list's length in one byte.
inline constexpr std::size_t kMaxMeasurementsPerList = 255;

class ControlExecutor {
 public:
  // `virtualLibrary` is null when the tool runs on real devices: the device
  // commands are then refused.
  ControlExecutor(CHID_OmbrelApp& app, device::VirtualHidLibrary* virtualLibrary, ControlHost& host)
      : app_(app), virtualLibrary_(virtualLibrary), host_(host) {}

  // The answer to one line, without its line end.
  std::string Execute(const ReceivedLine& line);

  std::string operator()(const PlugCommand& command);
  std::string operator()(const FailCallsCommand& command);
  std::string operator()(const ClearFaultsCommand& command);
  std::string operator()(const LoseReportsCommand& command);
  std::string operator()(const ForeignReportCommand& command);
  std::string operator()(const AddMeasurementCommand& command);
  std::string operator()(const MenuCommand& command);
  std::string operator()(const ConnectCommand& command);
  std::string operator()(const ControlQuery& query);
  std::string operator()(const WidgetQuery& query);
  std::string operator()(const DialogsQuery& query);
  std::string operator()(const DevicesQuery& query);
  std::string operator()(const QuitCommand& command);

 private:
  // The path of the selected device; false with `answer` set when there is none.
  bool ResolveDevice(const DeviceSelector& selector, std::string* path, std::string* answer);
  device::DeviceFaults* FaultsOf(const DeviceSelector& selector, std::string* answer);
  // The main dialog while it is shown, else null.
  CHID_OmbrelDlg* ShownMainDialog() const;
  // Runs `action` on the main dialog after the answer, as its user would:
  // never while a message box or modal dialog is up (its event loop would
  // run the action, which could open another, without end), and one at a
  // time. "error busy" when it cannot be taken now; an action whose turn
  // comes under a modal window is dropped.
  std::string PostToMainDialog(std::function<void(CHID_OmbrelDlg& main)> action);

  CHID_OmbrelApp& app_;
  device::VirtualHidLibrary* virtualLibrary_;
  ControlHost& host_;
  bool mainDialogActionWaiting_ = false;
};

}  // namespace ombrel::app
