// SPDX-License-Identifier: GPL-3.0-or-later
// The device-parameters dialog (136, modal): LED test, light-intensity
// decrease, usage times and battery counters.
#pragma once

#include "parameters/level_fields.h"
#include "ui/dialog.h"

namespace ombrel {

class CHID_OmbrelDlg;

class CHID_SetDlg : public ui::Dialog {
 public:
  explicit CHID_SetDlg(ui::WindowSystem& windows);

  bool OnInitDialog() override;
  void OnNotify(ui::Notify code, ui::ControlId id) override;
  int OnDeltaPos(ui::ControlId spin, ui::SpinStep step) override;
  void OnDestroy() override;

  // The data exchange from the controls into the members: the check box,
  // then the three colour edits. On the first edit that holds no integer it
  // shows "Enter an integer.", focuses and selects that edit and returns
  // false.
  bool UpdateData();

  // ---- LED test and light intensity ----
  void OnLedOnOffClicked();
  void OnLedModeClicked();
  void ApplyLedOnOff(bool on);
  bool ApplyLedMode();
  void RefreshLedValues();
  void OnLevelSpinStep(const parameters::LevelField& field, ui::SpinStep step);
  void OnLevelEditChange(const parameters::LevelField& field);

  // ---- Usage and battery statistics ----
  void RefreshBatteryAndIntensity();
  void RefreshUsageTimes();
  void OnUsageResetClicked();
  void OnBatteryResetClicked();

  CHID_OmbrelDlg* mainDialog = nullptr;

  // Exchanged with the edits 1070, 1073, 1085 and the check box 1100. They
  // outlive the window, which is how the check box reopens as it was left.
  int redExchanged = 0;
  int greenExchanged = 0;
  int blueExchanged = 0;
  int ledTestExchanged = 0;

 private:
  // The exchange towards the controls, run at each opening.
  void ExchangeIntoControls();
  void SetInitialRanges();
  void EnableLedTestControls(bool enabled);
  void EnableColourControls(bool enabled);
  // False, after telling the user, when no device is open.
  bool RequireOpenDevice();
};

}  // namespace ombrel
