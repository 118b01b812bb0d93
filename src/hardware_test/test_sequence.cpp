// SPDX-License-Identifier: GPL-3.0-or-later
// One tick of the self-test: at most one exchange with the device. A failed
// exchange leaves the busy flag set, which holds the sequence where it is
// until a reset or the closing of the dialog.
#include "device/hid_constants.h"
#include "hardware_test/test_dialog.h"
#include "main_window/main_dialog.h"
#include "ui/resource_ids.h"

namespace ombrel {

void CHID_TestDlg::StepTest() {
  if (busy_ || step_ >= hardware_test::kTestSteps.size()) return;
  const hardware_test::TestStep& current = hardware_test::kTestSteps[step_];
  if (current.sendsCommand) {
    SendStepCommand(current);
  } else {
    AwaitAcknowledgement(current);
  }
}

void CHID_TestDlg::SendStepCommand(const hardware_test::TestStep& current) {
  const bool firstCommand = step_ == 0;
  if (firstCommand) {
    if (!startRequested_) return;
    // A test also sets the device clock from the computer.
    mainDialog->SyncClockToSystemTime();
  }
  busy_ = true;
  if (!mainDialog->SendTestState(device::kTestStateNextStep)) return;
  ShowPictures(current);
  if (firstCommand) startRequested_ = false;
  ++step_;
  busy_ = false;
}

void CHID_TestDlg::AwaitAcknowledgement(const hardware_test::TestStep& current) {
  busy_ = true;
  if (!mainDialog->ReadStatus()) return;
  if (mainDialog->deviceRecord.testState != current.acknowledgement) {
    // Not done yet: read again at the next tick.
    busy_ = false;
    return;
  }
  if (step_ == hardware_test::kLastTestStep) {
    window().Enable(ids::kTestButton, true);
    ResetTest();
    return;
  }
  ++step_;
  busy_ = false;
}

}  // namespace ombrel
