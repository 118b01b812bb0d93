// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/main_dialog_driver.h"

#include "ui/resource_ids.h"

namespace ombrel::app {

int DeviceListEntryCount(const CHID_OmbrelDlg& main) {
  const ui::Window* window = main.GetSafeWindow();
  // -1 also fails the range check in ConnectToListEntry, which never connects with no window
  // shown.
  return window == nullptr ? -1 : window->GetCount(ids::kDeviceList);
}

ListConnectOutcome ConnectToListEntry(CHID_OmbrelDlg& main, int entry) {
  if (main.GetSafeWindow() == nullptr) return ListConnectOutcome::MainNotShown;
  // Checked before opening the list, so an entry out of range does not disconnect anything.
  if (entry < 1 || entry > DeviceListEntryCount(main)) return ListConnectOutcome::NoSuchEntry;
  // Opening the list disconnects and refreshes it, as a click on it does.
  main.OnNotify(ui::Notify::DropDown, ids::kDeviceList);
  // Fetched again and the count checked again: the drop-down handler can refresh the list down to
  // fewer entries.
  ui::Window* window = main.GetSafeWindow();
  if (window == nullptr) return ListConnectOutcome::MainNotShown;
  if (entry > window->GetCount(ids::kDeviceList)) return ListConnectOutcome::NoSuchEntry;
  // Entries count from 1 and the selection from 0: entry 1 selects index 0.
  window->SetCurSel(ids::kDeviceList, entry - 1);
  main.OnNotify(ui::Notify::CloseUp, ids::kDeviceList);
  return ListConnectOutcome::Attempted;
}

bool SendMenuCommand(CHID_OmbrelDlg& main, int command) {
  if (main.GetSafeWindow() == nullptr) return false;
  main.OnNotify(ui::Notify::Command, command);
  return true;
}

}  // namespace ombrel::app
