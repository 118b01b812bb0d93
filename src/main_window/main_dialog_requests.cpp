// SPDX-License-Identifier: GPL-3.0-or-later
// The requests the service dialogs make of the main dialog: each sets the
// record's fields its request carries, then sends the report that carries them.
#include "core/setting_table.h"
#include "main_window/main_dialog.h"

namespace ombrel {

bool CHID_OmbrelDlg::SendTestState(std::uint8_t state) {
  deviceRecord.testState = state;
  return WriteStatus();
}

bool CHID_OmbrelDlg::SendRgbLedTest(std::uint16_t red, std::uint8_t green, std::uint8_t blue) {
  core::ApplyLed({core::LedMode::rgb, red, green, blue}, deviceRecord);
  return ResendLedTestMode();
}

bool CHID_OmbrelDlg::SendDawnLedTest() {
  core::ApplyLed({core::LedMode::dawn, std::nullopt, std::nullopt, std::nullopt}, deviceRecord);
  return ResendLedTestMode();
}

bool CHID_OmbrelDlg::ResendLedTestMode() {
  // The mode travels in both reports; the LED report only once the settings arrived.
  return WriteSettings() && WriteLedTest();
}

bool CHID_OmbrelDlg::SendLedTestOff() {
  // The levels stay, so the next switch-on shows the same colour.
  core::ApplyLed({core::LedMode::off, std::nullopt, std::nullopt, std::nullopt}, deviceRecord);
  return WriteLedTest();
}

}  // namespace ombrel
