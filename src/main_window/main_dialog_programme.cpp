// SPDX-License-Identifier: GPL-3.0-or-later
// The programme controls: each writes its report at once and, most of them,
// reads it back.
#include "core/field_rules.h"
#include "main_window/main_dialog.h"
#include "ui/dialog_template.h"
#include "ui/resource_ids.h"

namespace ombrel {

bool CHID_OmbrelDlg::ProgrammeControlMayRun() {
  if (!UpdateData()) return false;
  if (!IsDeviceOpened()) {
    ShowMessage(ui::LoadResourceString(ui::kConnectFirstStringId));
    return false;
  }
  return true;
}

void CHID_OmbrelDlg::OnSleepInductionSelected() {
  if (!ProgrammeControlMayRun()) return;
  const int selected = window().GetCurSel(ids::kSleepInductionList);
  // The items show minutes, so the chosen text is the value.
  deviceRecord.sleepInductionMinutes = static_cast<std::uint8_t>(
      fields::ParseUnsignedDecimal(window().GetText(ids::kSleepInductionList)));
  if (selected >= 0) {
    if (WriteSettings() && ReadSettings()) ShowClock();
  }
  // Faithful, though odd: the settings are read again, even after a failed write.
  // Pinned by ProgrammeControls.TheDurationsExtraReadReplacesTheSettingsEvenAfterAFailedWrite.
  ReadSettings();
}

void CHID_OmbrelDlg::OnMelodySelected() {
  if (!ProgrammeControlMayRun()) return;
  const int selected = window().GetCurSel(ids::kMelodyList);
  if (selected < 0) return;
  deviceRecord.melodyIndex = static_cast<std::uint8_t>(selected);
  if (WriteSettings() && ReadSettings()) ShowClock();
}

void CHID_OmbrelDlg::OnWeekdaySelected() {
  if (!ProgrammeControlMayRun()) return;
  const int selected = window().GetCurSel(ids::kWeekdayList);
  if (selected >= 0) {
    deviceRecord.clockWeekday = static_cast<std::uint8_t>(selected);
    if (WriteReportGroup(ReportGroup::Clock) && ReadClock() && ReadCentury()) ShowClock();
  }
  clockEditing = 0;
}

void CHID_OmbrelDlg::OnMelodyTestClicked() {
  if (!ProgrammeControlMayRun()) return;
  // The button does not toggle itself: each click flips the test.
  const int checked = window().GetCheck(ids::kMelodyTestButton) != 0 ? 0 : 1;
  window().SetCheck(ids::kMelodyTestButton, checked);
  deviceRecord.melodyTestOn = static_cast<std::uint8_t>(checked);
  WriteSettings();
}

void CHID_OmbrelDlg::OnDawnClicked() {
  if (!ProgrammeControlMayRun()) return;
  deviceRecord.dawnEnabled = window().GetCheck(ids::kDawnCheck) != 0 ? 1 : 0;
  if (WriteAlarm() && ReadAlarm()) ShowAlarm();
}

void CHID_OmbrelDlg::OnAlarmOnClicked() {
  if (!ProgrammeControlMayRun()) return;
  SetAlarmOn(window().GetCheck(ids::kAlarmOnCheck) != 0);
}

bool CHID_OmbrelDlg::SetAlarmOn(bool on) {
  if (on) {
    deviceRecord.alarmFlags = static_cast<std::uint8_t>(deviceRecord.alarmFlags | device::kAlarmOnBit);
    window().Enable(ids::kDawnCheck, true);
    window().SetCheck(ids::kDawnCheck, deviceRecord.dawnEnabled != 0 ? 1 : 0);
  } else {
    deviceRecord.alarmFlags =
        static_cast<std::uint8_t>(deviceRecord.alarmFlags & ~device::kAlarmOnBit);
    // Dawn only makes sense with the alarm on; its mark stays for later.
    window().Enable(ids::kDawnCheck, false);
  }
  const bool sent = WriteAlarm();
  if (sent && ReadAlarm()) ShowAlarm();
  return sent;
}

void CHID_OmbrelDlg::OnLightTherapyClicked() {
  if (!ProgrammeControlMayRun()) return;
  deviceRecord.lightTherapyOn = window().GetCheck(ids::kLightTherapyCheck) != 0 ? 1 : 0;
  WriteSettings();
}

}  // namespace ombrel
