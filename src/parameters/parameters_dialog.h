// The device-parameters dialog (136, modal): LED test, light-intensity
// decrease, usage times and battery counters.
#pragma once

#include "ui/dialog.h"

namespace ombrel {

class CHID_OmbrelDlg;

class CHID_SetDlg : public ui::Dialog {
 public:
  explicit CHID_SetDlg(ui::WindowSystem& windows);

  bool OnInitDialog() override;
  void OnNotify(ui::Notify code, ui::ControlId id) override;
  int OnDeltaPos(ui::ControlId spin, ui::SpinStep step) override;

  CHID_OmbrelDlg* mainDialog = nullptr;

  // Handlers and operations are declared by the dialog's implementation.
};

}  // namespace ombrel
