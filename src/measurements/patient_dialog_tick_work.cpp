// SPDX-License-Identifier: GPL-3.0-or-later
// Timer 2 reads the device's counts on every tick while a device is open, and
// does nothing without one.
#include "main_window/main_dialog.h"
#include "measurements/patient_dialog.h"
#include "ui/resource_ids.h"

namespace ombrel {

int CHID_PatDlg::TicksUntilWork(int timerId) {
  if (timerId != ids::kPatientTimer || mainDialog == nullptr) return ui::kNoTickWork;
  // Opening a device takes an event, after which the window system asks again.
  return mainDialog->IsDeviceOpened() ? 1 : ui::kNoTickWork;
}

}  // namespace ombrel
