// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: owns the three service dialogs for the whole run
// and runs the main dialog.
#pragma once

#include <memory>

#include "hardware_test/test_dialog.h"
#include "main_window/main_dialog.h"
#include "measurements/patient_dialog.h"
#include "parameters/parameters_dialog.h"

namespace ombrel {

class CHID_OmbrelApp {
 public:
  explicit CHID_OmbrelApp(ui::WindowSystem& windows);

  // Builds the main dialog, links the dialogs both ways and runs the main
  // dialog modally. With the Qt binding this returns when the main dialog
  // has ended; with the in-memory window it returns at once and the run
  // ends when the dialog is ended.
  void InitInstance(MainDialogServices services);

  CHID_OmbrelDlg* mainDialog() const { return mainDialog_.get(); }
  bool mainDialogEnded() const { return mainDialogEnded_; }

  CHID_TestDlg testDialog;
  CHID_SetDlg parametersDialog;
  CHID_PatDlg patientDialog;

 private:
  std::unique_ptr<CHID_OmbrelDlg> mainDialog_;
  bool mainDialogEnded_ = false;
};

}  // namespace ombrel
