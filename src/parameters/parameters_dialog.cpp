// SPDX-License-Identifier: GPL-3.0-or-later
// The parameters dialog as a whole: message map, data exchange and opening.
#include "parameters/parameters_dialog.h"

#include <algorithm>
#include <limits>
#include <string>

#include "main_window/data_exchange.h"
#include "core/field_rules.h"
#include "main_window/main_dialog.h"
#include "ui/dialog_template.h"
#include "ui/resource_ids.h"

namespace ombrel {
namespace {

using ui::Notify;

// Both radio buttons share one handler, which reads which of them is checked; any control not
// listed falls through to OnNotify's edit lookup.
constexpr ui::MessageEntry<CHID_SetDlg> kParametersDialogMessages[] = {
    {Notify::Clicked, ids::kLedTestCheck, &CHID_SetDlg::OnLedOnOffClicked},
    {Notify::Clicked, ids::kLedRgbRadio, &CHID_SetDlg::OnLedModeClicked},
    {Notify::Clicked, ids::kLedDawnRadio, &CHID_SetDlg::OnLedModeClicked},
    {Notify::Clicked, ids::kUsageResetButton, &CHID_SetDlg::OnUsageResetClicked},
    {Notify::Clicked, ids::kBatteryResetButton, &CHID_SetDlg::OnBatteryResetClicked},
};

// The exchanged members are ints: a longer number is held at int's limit.
int ToExchangedInt(std::int64_t value) {
  // Values within int pass unchanged; 5000000000 becomes 2147483647 and -5000000000 becomes int's
  // minimum.
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

// mainDialog stays null here and must be set before the dialog opens, since OnInitDialog and every
// handler dereference it.
CHID_SetDlg::CHID_SetDlg(ui::WindowSystem& windows)
    : ui::Dialog(windows, ui::kParametersDialogId) {}

bool CHID_SetDlg::OnInitDialog() {
  // The exchange comes first so the check box read on the next line is the remembered state, and
  // the controls are enabled only when it is ticked and the main dialog reports a connection.
  ExchangeIntoControls();
  EnableLedTestControls(window().GetCheck(ids::kLedTestCheck) != 0 && mainDialog->connected != 0);
  // The opening ranges must come before RefreshBatteryAndIntensity, which narrows the intensity
  // spins to each other's values; the reverse order would reset them to 0..100.
  SetInitialRanges();
  RefreshBatteryAndIntensity();
  RefreshLedValues();
  RefreshUsageTimes();
  // A disconnection ends the dialog through this handle.
  mainDialog->parametersDialogWindow = GetSafeWindow();
  return true;
}

void CHID_SetDlg::OnNotify(ui::Notify code, ui::ControlId id) {
  // A dispatched click ends here; of what remains, only Change notifications from the level edits
  // are handled, and all others are ignored.
  if (ui::DispatchMessage(kParametersDialogMessages, *this, code, id)) return;
  if (code != Notify::Change) return;
  if (const parameters::LevelField* field = parameters::FindLevelByEdit(id)) {
    OnLevelEditChange(*field);
  }
}

int CHID_SetDlg::OnDeltaPos(ui::ControlId spin, ui::SpinStep step) {
  // Spins outside the level table get no handling but still return 0.
  if (const parameters::LevelField* field = parameters::FindLevelBySpin(spin)) {
    OnLevelSpinStep(*field, step);
  }
  // The spin takes the step and rewrites its edit itself.
  return 0;
}

void CHID_SetDlg::OnDestroy() {
  // The handle is cleared only while it still names this window, so a handle stored by a newer
  // dialog stays in place.
  if (mainDialog->parametersDialogWindow == GetSafeWindow()) {
    mainDialog->parametersDialogWindow = nullptr;
  }
}

// Only the three colour edits and the check box are pushed; the intensities, counters and usage
// texts come from the refresh calls in OnInitDialog.
void CHID_SetDlg::ExchangeIntoControls() {
  window().SetText(ids::kRedEdit, std::to_string(redExchanged));
  window().SetText(ids::kGreenEdit, std::to_string(greenExchanged));
  window().SetText(ids::kBlueEdit, std::to_string(blueExchanged));
  window().SetCheck(ids::kLedTestCheck, ledTestExchanged);
}

bool CHID_SetDlg::UpdateData() {
  // The check box first: it cannot fail, so it always reopens as the user left it.
  ledTestExchanged = window().GetCheck(ids::kLedTestCheck);
  const struct {
    ui::ControlId edit;
    int* member;
  } exchangedEdits[] = {
      {ids::kRedEdit, &redExchanged},
      {ids::kGreenEdit, &greenExchanged},
      {ids::kBlueEdit, &blueExchanged},
  };
  // The exchange stops at the first edit without an integer: members before it are already
  // updated, and those after it keep their old values.
  for (const auto& [edit, member] : exchangedEdits) {
    const auto value = ExchangeInteger(window(), edit);
    if (!value) return false;
    *member = ToExchangedInt(*value);
  }
  return true;
}

void CHID_SetDlg::SetInitialRanges() {
  for (const auto& field : parameters::kLevelFields) {
    if (field.trackbar != parameters::kNoTrackbar) {
      window().SetRange(field.trackbar, field.openingRange.lower, field.openingRange.upper);
    }
  }
  for (const auto& field : parameters::kLevelFields) {
    window().SetRange(field.spin, field.openingRange.lower, field.openingRange.upper);
    // The acceleration is passed as a one-entry span pointing into the static table, so the
    // pointer stays valid.
    window().SetAccel(field.spin, {&field.acceleration, 1});
  }
}

bool CHID_SetDlg::RequireOpenDevice() {
  if (mainDialog->IsDeviceOpened()) return true;
  // The message box is shown before false is returned, so callers only need to stop.
  window().MessageBox(ui::LoadResourceString(ui::kConnectFirstStringId));
  return false;
}

}  // namespace ombrel
