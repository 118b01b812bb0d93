// SPDX-License-Identifier: GPL-3.0-or-later
#include "application/application.h"

namespace ombrel {

CHID_OmbrelApp::CHID_OmbrelApp(ui::WindowSystem& windows)
    : testDialog(windows), parametersDialog(windows), patientDialog(windows) {}

void CHID_OmbrelApp::InitInstance(MainDialogServices services) {
  mainDialog_ = std::make_unique<CHID_OmbrelDlg>(std::move(services));
  CHID_OmbrelDlg& main = *mainDialog_;
  main.testDialog = &testDialog;
  main.parametersDialog = &parametersDialog;
  main.patientDialog = &patientDialog;
  testDialog.mainDialog = &main;
  parametersDialog.mainDialog = &main;
  patientDialog.mainDialog = &main;
  // The dialog object stays until the application goes: its handlers may
  // still be on the stack when the run ends.
  main.DoModal([this](int) { mainDialogEnded_ = true; });
}

}  // namespace ombrel
