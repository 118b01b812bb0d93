// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the main dialog the way its user does, for the start-up options
// and the control channel.
#pragma once

#include "main_window/main_dialog.h"

namespace ombrel::app {

enum class ListConnectOutcome {
  Attempted,        // the dialog tried to connect; `connected` tells how it went
  MainNotShown,
  NoSuchEntry,
};

// Opens the device list, selects entry `entry` (from 1) and closes the list
// on it, which connects. When opening refreshes the list to fewer entries,
// nothing is chosen and nothing connects.
ListConnectOutcome ConnectToListEntry(CHID_OmbrelDlg& main, int entry);

// The number of entries the device list shows; -1 when the dialog is not shown.
int DeviceListEntryCount(const CHID_OmbrelDlg& main);

// Delivers a menu command to the main dialog; false when it is not shown.
bool SendMenuCommand(CHID_OmbrelDlg& main, int command);

}  // namespace ombrel::app
