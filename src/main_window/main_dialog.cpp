// SPDX-License-Identifier: GPL-3.0-or-later
// The main dialog as a frame: construction, message map, initialisation,
// the system menu, the menu commands and destruction.
#include "main_window/main_dialog.h"

#include "hardware_test/test_dialog.h"
#include "localisation/language_tables.h"
#include "main_window/about_dialog.h"
#include "main_window/data_exchange.h"
#include "core/field_rules.h"
#include "main_window/numeric_fields.h"
#include "measurements/patient_dialog.h"
#include "parameters/parameters_dialog.h"
#include "ui/dialog_template.h"
#include "ui/resource_ids.h"

namespace ombrel {
namespace {

using ui::Notify;

// DispatchMessage looks up each notice code and control id pair here first; only notices without
// an entry go on to the language commands and numeric fields in OnNotify.
constexpr ui::MessageEntry<CHID_OmbrelDlg> kMainDialogMessages[] = {
    {Notify::Command, ids::kCmdAbout, &CHID_OmbrelDlg::OnAbout},
    {Notify::Command, ids::kCmdTest, &CHID_OmbrelDlg::OnTestDialog},
    {Notify::Command, ids::kCmdParameters, &CHID_OmbrelDlg::OnParametersDialog},
    {Notify::Command, ids::kCmdPatient, &CHID_OmbrelDlg::OnPatientDialog},
    {Notify::DropDown, ids::kDeviceList, &CHID_OmbrelDlg::OnDeviceListDropDown},
    {Notify::CloseUp, ids::kDeviceList, &CHID_OmbrelDlg::OnDeviceListCloseUp},
    {Notify::Clicked, ids::kConnectButton, &CHID_OmbrelDlg::OnConnectClicked},
    {Notify::Clicked, ids::kSystemTimeButton, &CHID_OmbrelDlg::SyncClockToSystemTime},
    {Notify::SelChange, ids::kSleepInductionList, &CHID_OmbrelDlg::OnSleepInductionSelected},
    {Notify::SelChange, ids::kMelodyList, &CHID_OmbrelDlg::OnMelodySelected},
    {Notify::SelChange, ids::kWeekdayList, &CHID_OmbrelDlg::OnWeekdaySelected},
    {Notify::Clicked, ids::kMelodyTestButton, &CHID_OmbrelDlg::OnMelodyTestClicked},
    {Notify::Clicked, ids::kAlarmOnCheck, &CHID_OmbrelDlg::OnAlarmOnClicked},
    {Notify::Clicked, ids::kDawnCheck, &CHID_OmbrelDlg::OnDawnClicked},
    {Notify::Clicked, ids::kLightTherapyCheck, &CHID_OmbrelDlg::OnLightTherapyClicked},
    // The weekday list's drop-down locks the clock poll like a clock edit's focus.
    {Notify::DropDown, ids::kWeekdayList, &CHID_OmbrelDlg::OnClockEditSetFocus},
};

}  // namespace

// reports_ binds to library, deviceHandle and deviceRecord through its member initializer and is
// declared after them, so they exist when it is built; localClock is moved in, while the other
// services are held by reference or pointer and must outlive the dialog.
CHID_OmbrelDlg::CHID_OmbrelDlg(MainDialogServices services)
    : ui::Dialog(services.windows, ui::kMainDialogId),
      windows(services.windows),
      library(services.library),
      deviceEvents(services.deviceEvents),
      localClock(std::move(services.localClock)) {}

// OnDestroy already clears deviceNotification, so calling this again then sends nothing; it still
// unsubscribes a dialog destroyed without OnDestroy.
CHID_OmbrelDlg::~CHID_OmbrelDlg() { UnsubscribeDeviceEvents(); }

bool CHID_OmbrelDlg::OnInitDialog() {
  const std::string aboutEntry = ui::LoadResourceString(ui::kAboutStringId);
  // The About entry is added only when the window has a system menu and the string resource loaded
  // non-empty.
  if (window().HasSystemMenu() && !aboutEntry.empty()) {
    window().AppendSystemMenuItem(ids::kSysCmdAbout, aboutEntry);
  }
  if (window().HasMenu()) {
    // French is checked as the starting language among the language commands.
    window().CheckMenuRadioItem(ids::kCmdLanguageFirst, ids::kCmdLanguageLast, ids::kCmdFrench);
    // The service dialogs stay reachable through their commands only.
    window().DeleteMenu(ids::kCmdParameters);
    window().DeleteMenu(ids::kCmdTest);
    window().DeleteMenu(ids::kCmdPatient);
  }
  window().SetIcon(ui::kIconId);
  ShowClock();
  ShowAlarm();
  ShowSettings();
  InitDeviceLink();
  return true;
}

void CHID_OmbrelDlg::OnNotify(ui::Notify code, ui::ControlId id) {
  if (ui::DispatchMessage(kMainDialogMessages, *this, code, id)) return;
  // A command without a table entry is either a language command or ignored; either way it never
  // reaches the field handling below.
  if (code == Notify::Command) {
    if (const auto language = localisation::LanguageForCommand(id)) OnLanguageCommand(*language);
    return;
  }
  // The remaining notices matter only for the numeric edits, so a control that is not one of them
  // is ignored.
  const NumericField* field = FindFieldByEdit(id);
  if (field == nullptr) return;
  switch (code) {
    case Notify::Change:
      if (field->group == FieldGroup::Alarm) OnAlarmEditChange(id);
      if (field->group == FieldGroup::Clock) OnClockEditChange(id);
      if (field->group == FieldGroup::Year) OnYearEditChange();
      break;
    case Notify::KillFocus:
      OnFieldKillFocus(id);
      break;
    case Notify::SetFocus:
      // The alarm is not polled, so its edits need no lock.
      if (field->group != FieldGroup::Alarm) OnClockEditSetFocus();
      break;
    default:
      break;
  }
}

void CHID_OmbrelDlg::OnTimer(int timerId) {
  if (timerId == ids::kMainTimer) OnMainTimer();
}

void CHID_OmbrelDlg::OnSysCommand(int command) {
  // The system uses the low four bits of a system command value, so they are masked off before
  // comparing with the About entry.
  if ((command & 0xFFF0) == ids::kSysCmdAbout) OnAbout();
}

void CHID_OmbrelDlg::OnOK() {
  // The dialog stays open, with the failing edit focused, whenever any integer edit fails the
  // exchange.
  if (UpdateData()) EndDialog(ui::IDOK);
}

void CHID_OmbrelDlg::OnDestroy() {
  // Enter, Escape and the close box may come before the typing pause ends.
  SendPendingWritesNow();
  // The timer is stopped only after the last writes went out, and before the handle closes, so no
  // later tick serves writes or polls a closed device.
  window().KillTimer(ids::kMainTimer);
  if (library.IsOpened(deviceHandle)) {
    library.Close(deviceHandle);
    deviceHandle = nullptr;
  }
  UnsubscribeDeviceEvents();
}

void CHID_OmbrelDlg::UnsubscribeDeviceEvents() {
  // An empty listener replaces the registered one, and the flag is cleared either way, so a
  // repeated call sends nothing.
  if (deviceNotification && deviceEvents != nullptr) deviceEvents->Subscribe({});
  deviceNotification = false;
}

void CHID_OmbrelDlg::OnAbout() {
  // A second About command while its window exists does nothing; otherwise the previous dialog
  // object is replaced by a fresh one.
  if (aboutDialog_ && aboutDialog_->GetSafeWindow() != nullptr) return;
  aboutDialog_ = std::make_unique<CAboutDlg>(windows, library);
  aboutDialog_->DoModal();
}

void CHID_OmbrelDlg::OnTestDialog() {
  // The window exists at most once; a second command leaves it as it is.
  if (testDialog == nullptr || !testDialog->Create()) return;
  // Only a successful Create records the window.
  testDialogWindow = testDialog->GetSafeWindow();
}

void CHID_OmbrelDlg::OnParametersDialog() {
  if (parametersDialog == nullptr || parametersDialog->GetSafeWindow() != nullptr) return;
  // The callback ignores the dialog's result and records whatever window the dialog holds when it
  // is called.
  parametersDialog->DoModal(
      [this](int) { parametersDialogWindow = parametersDialog->GetSafeWindow(); });
}

// This follows the same pattern as OnParametersDialog, for the patient dialog.
void CHID_OmbrelDlg::OnPatientDialog() {
  if (patientDialog == nullptr || patientDialog->GetSafeWindow() != nullptr) return;
  patientDialog->DoModal([this](int) { patientDialogWindow = patientDialog->GetSafeWindow(); });
}

bool CHID_OmbrelDlg::UpdateData() {
  // The loop stops at the first failing edit, so at most one message is shown and the focus lands
  // on the earliest bad edit in kExchangedEdits order.
  for (const int edit : kExchangedEdits) {
    if (!ExchangeInteger(window(), edit)) return false;
  }
  return true;
}

void CHID_OmbrelDlg::ShowMessage(const std::string& text) { window().MessageBox(text); }

void CHID_OmbrelDlg::EnableDeviceControls(bool enabled) {
  // Every control gets the same state, switched in kDeviceControls order.
  for (const int control : kDeviceControls) window().Enable(control, enabled);
}

}  // namespace ombrel
