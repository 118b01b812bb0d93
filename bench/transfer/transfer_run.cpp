// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/transfer_run.h"

#include "app/core/main_dialog_driver.h"
#include "ui/dialog_template.h"
#include "ui/resource_ids.h"
#include "ui/window.h"

namespace ombrel::bench {
namespace {

// Before anything is timed: how often the run looks for the main dialog.
constexpr int kMainDialogCheckMs = 5;
// Short against the device's send time, so the watch is hooked long before
// the first line arrives.
constexpr int kAttachCheckMs = 1;
// A download that has not finished by then never will.
constexpr int kDeadlineMs = 30000;
constexpr int kFirstListEntry = 1;

}  // namespace

TransferRun::TransferRun(CHID_OmbrelApp& app, ui::qt::QtWindowSystem& windows,
                         int sleepInductionLines, int lightTherapyLines)
    : app_(app),
      windows_(windows),
      watch_(windows, sleepInductionLines, lightTherapyLines,
             // Later: the last line is still being added when the watch fires.
             [this] { QTimer::singleShot(0, this, [this] { EndPatientDialog(); }); }) {
  connect(&mainDialogCheck_, &QTimer::timeout, this, [this] { CheckMainDialog(); });
  mainDialogCheck_.start(kMainDialogCheckMs);
  connect(&attachCheck_, &QTimer::timeout, this, [this] { AttachWatch(); });
  deadline_.setSingleShot(true);
  connect(&deadline_, &QTimer::timeout, this, [this] {
    if (opened_) {
      EndPatientDialog();
    } else if (app_.mainDialog() != nullptr) {
      app_.mainDialog()->EndDialog(ui::IDCANCEL);
    }
  });
  deadline_.start(kDeadlineMs);
}

void TransferRun::CheckMainDialog() {
  CHID_OmbrelDlg* main = app_.mainDialog();
  if (main == nullptr || windows_.FindWindow(ui::kMainDialogId) == nullptr) return;
  mainDialogCheck_.stop();
  app::ConnectToListEntry(*main, kFirstListEntry);
  connected_ = main->connected != 0;
  // Posted: the patient dialog's modal run must not start inside this tick.
  QTimer::singleShot(0, this, [this] { OpenPatientDialog(); });
}

void TransferRun::OpenPatientDialog() {
  CHID_OmbrelDlg* main = app_.mainDialog();
  if (connected_) {
    attachCheck_.start(kAttachCheckMs);
    opened_ = std::chrono::steady_clock::now();
    // Returns once the patient dialog has ended.
    app::SendMenuCommand(*main, ids::kCmdPatient);
  }
  main->EndDialog(ui::IDCANCEL);
}

void TransferRun::AttachWatch() {
  if (watch_.Attach()) attachCheck_.stop();
}

void TransferRun::EndPatientDialog() {
  deadline_.stop();
  app_.patientDialog.EndDialog(ui::IDCANCEL);
}

}  // namespace ombrel::bench
