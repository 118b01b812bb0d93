// SPDX-License-Identifier: GPL-3.0-or-later
// The hardware-test dialog: opening, the Test button, reset and closing.
#include "hardware_test/test_dialog.h"

#include "device/hid_constants.h"
#include "main_window/main_dialog.h"
#include "ui/dialog_template.h"
#include "ui/resource_ids.h"

namespace ombrel {
namespace {

constexpr ui::MessageEntry<CHID_TestDlg> kTestDialogMessages[] = {
    {ui::Notify::Clicked, ids::kTestButton, &CHID_TestDlg::OnTestButton},
};

}  // namespace

CHID_TestDlg::CHID_TestDlg(ui::WindowSystem& windows) : TestDialogLink(windows, ui::kTestDialogId) {}

bool CHID_TestDlg::OnInitDialog() {
  LoadTestImages();
  window().SetTimer(ids::kTestTimer, ids::kTimerPeriodMs);
  window().Enable(ids::kTestButton, mainDialog->connected != 0);
  mainDialog->testDialogWindow = GetSafeWindow();
  return true;
}

void CHID_TestDlg::OnNotify(ui::Notify code, ui::ControlId id) {
  ui::DispatchMessage(kTestDialogMessages, *this, code, id);
}

void CHID_TestDlg::OnTimer(int timerId) {
  if (timerId == ids::kTestTimer) StepTest();
}

void CHID_TestDlg::OnTestButton() {
  // The user's settings wait until the device has finished its test.
  EnableMainDeviceControls(false);
  window().Enable(ids::kTestButton, false);
  startRequested_ = true;
}

void CHID_TestDlg::ResetTest() {
  if (GetSafeWindow() != nullptr) {
    window().SetImage(ids::kTestLeftFrame, nullptr);
    window().SetImage(ids::kTestRightFrame, nullptr);
  }
  busy_ = false;
  // Without a device the controls stay disabled, as a disconnection left them.
  // Faithful, though odd: this enables the dawn box even with the alarm off.
  // Pinned by TestDialogTest.ACompleteRunShowsEachStepsPicturesAndEndsWithEverythingEnabled.
  EnableMainDeviceControls(mainDialog->connected != 0);
  step_ = 0;
}

void CHID_TestDlg::OnCancel() {
  if (startRequested_ || step_ != 0) {
    // Sent once, answered or not: the device must not stay in its test.
    mainDialog->SendTestState(device::kTestStateAbort);
    ResetTest();
    startRequested_ = false;
  }
  DestroyWindow();
}

void CHID_TestDlg::OnDestroy() {
  if (mainDialog->testDialogWindow == GetSafeWindow()) mainDialog->testDialogWindow = nullptr;
  window().KillTimer(ids::kTestTimer);
  // The pictures are loaded afresh at each opening.
  redCircle_ = point8_ = greenCircle_ = blueCircle_ = leftSpeaker_ = rightSpeaker_ = nullptr;
}

void CHID_TestDlg::EnableMainDeviceControls(bool enabled) {
  if (mainDialog->GetSafeWindow() != nullptr) mainDialog->EnableDeviceControls(enabled);
}

}  // namespace ombrel
