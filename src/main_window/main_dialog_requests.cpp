// SPDX-License-Identifier: GPL-3.0-or-later
// The requests the service dialogs make of the main dialog: each sets the
// record's fields its request carries, then sends the report that carries them.
#include "main_window/main_dialog.h"

namespace ombrel {

bool CHID_OmbrelDlg::SendTestState(std::uint8_t state) {
  deviceRecord.testState = state;
  return WriteStatus();
}

bool CHID_OmbrelDlg::SendRgbLedTest(std::uint16_t red, std::uint8_t green, std::uint8_t blue) {
  deviceRecord.ledRgbMode = 1;
  deviceRecord.ledDawnMode = 0;
  deviceRecord.ledRed = red;
  deviceRecord.ledGreen = green;
  deviceRecord.ledBlue = blue;
  return ResendLedTestMode();
}

bool CHID_OmbrelDlg::SendDawnLedTest() {
  deviceRecord.ledRgbMode = 0;
  deviceRecord.ledDawnMode = 1;
  return ResendLedTestMode();
}

bool CHID_OmbrelDlg::ResendLedTestMode() {
  // The mode travels in both reports; the LED report only once the settings arrived.
  return WriteSettings() && WriteLedTest();
}

bool CHID_OmbrelDlg::SendLedTestOff() {
  // The levels stay, so the next switch-on shows the same colour.
  deviceRecord.ledDawnMode = 0;
  deviceRecord.ledRgbMode = 0;
  return WriteLedTest();
}

}  // namespace ombrel
