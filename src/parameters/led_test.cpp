// SPDX-License-Identifier: GPL-3.0-or-later
// The LED test: the on/off check box, the two modes and the level display.
#include <array>
#include <string>

#include "main_window/main_dialog.h"
#include "parameters/parameters_dialog.h"
#include "ui/resource_ids.h"

namespace ombrel {
namespace {

// The colour controls, switched by the mode.
constexpr std::array<ui::ControlId, 9> kColourControls{
    ids::kRedLabel, ids::kGreenLabel, ids::kBlueLabel, ids::kRedEdit,  ids::kGreenEdit,
    ids::kBlueEdit, ids::kRedSpin,    ids::kGreenSpin, ids::kBlueSpin,
};

// The trackbars only show levels, so they stay disabled whatever the test does.
constexpr std::array<ui::ControlId, 2> kModeControls{ids::kLedDawnRadio, ids::kLedRgbRadio};

}  // namespace

void CHID_SetDlg::EnableLedTestControls(bool enabled) {
  for (const ui::ControlId control : kModeControls) window().Enable(control, enabled);
  EnableColourControls(enabled);
}

void CHID_SetDlg::EnableColourControls(bool enabled) {
  for (const ui::ControlId control : kColourControls) window().Enable(control, enabled);
}

void CHID_SetDlg::RefreshLedValues() {
  const device::DeviceRecord& record = mainDialog->deviceRecord;
  window().SetText(ids::kRedEdit, std::to_string(record.ledRed));
  window().SetText(ids::kGreenEdit, std::to_string(record.ledGreen));
  window().SetText(ids::kBlueEdit, std::to_string(record.ledBlue));
  window().SetPos(ids::kRedTrackbar, record.ledRed);
  window().SetPos(ids::kGreenTrackbar, record.ledGreen);
  window().SetPos(ids::kBlueTrackbar, record.ledBlue);
}

void CHID_SetDlg::OnLedOnOffClicked() {
  if (!UpdateData()) return;
  // The check box keeps its new state even when nothing can be sent.
  if (!RequireOpenDevice()) return;
  ApplyLedOnOff(ledTestExchanged != 0);
}

void CHID_SetDlg::OnLedModeClicked() {
  if (!UpdateData()) return;
  if (!RequireOpenDevice()) return;
  ApplyLedMode();
}

void CHID_SetDlg::ApplyLedOnOff(bool on) {
  // The radio buttons open unchecked; switching on needs a mode.
  if (window().GetCheck(ids::kLedRgbRadio) == 0 && window().GetCheck(ids::kLedDawnRadio) == 0) {
    window().SetCheck(ids::kLedRgbRadio, 1);
  }
  if (on) {
    ApplyLedMode();
    EnableLedTestControls(true);
    // Faithful: switching on sends the LED report a second time
    // (ParametersDialogTest.SwitchingOnSendsSettingsThenTheLedTwiceAndOffSendsTheLedAlone).
    mainDialog->WriteLedTest();
  } else {
    EnableLedTestControls(false);
    mainDialog->SendLedTestOff();
  }
}

bool CHID_SetDlg::ApplyLedMode() {
  if (window().GetCheck(ids::kLedRgbRadio) != 0) {
    // The trackbars hold the last stepped levels; typed levels give way to them.
    // Faithful, pinned by ParametersDialogTest.TheRgbModeTakesTheTrackbarLevelsOverTypedOnes.
    const auto red = static_cast<std::uint16_t>(window().GetPos(ids::kRedTrackbar));
    const auto green = static_cast<std::uint8_t>(window().GetPos(ids::kGreenTrackbar));
    const auto blue = static_cast<std::uint8_t>(window().GetPos(ids::kBlueTrackbar));
    EnableColourControls(true);
    return mainDialog->SendRgbLedTest(red, green, blue);
  }
  if (window().GetCheck(ids::kLedDawnRadio) != 0) {
    EnableColourControls(false);
    return mainDialog->SendDawnLedTest();
  }
  return mainDialog->ResendLedTestMode();
}

}  // namespace ombrel
