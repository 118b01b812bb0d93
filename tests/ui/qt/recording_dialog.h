// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog that writes down every notification it receives, in order, as
// short lines ("SetFocus 1054", "DeltaPos 1052 5 +1"), so a test can
// compare what reached it with what should have.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/dialog.h"

namespace ombrel::ui::qt::tests {

std::string NotifyName(Notify code);

class RecordingDialog : public Dialog {
 public:
  RecordingDialog(WindowSystem& system, int templateId) : Dialog(system, templateId) {}

  void OnNotify(Notify code, ControlId id) override;
  int OnDeltaPos(ControlId spin, SpinStep step) override;
  void OnTimer(int timerId) override;
  int TicksUntilWork(int timerId) override {
    return ticksUntilWork ? ticksUntilWork(timerId) : Dialog::TicksUntilWork(timerId);
  }
  void OnSysCommand(int command) override;
  void OnOK() override;
  void OnCancel() override;

  std::vector<std::string> log;
  // Lines of one kind only ("SetFocus", "DeltaPos", ...).
  std::vector<std::string> Lines(const std::string& kind) const;

  // Run inside the matching handler when set; the step's result decides
  // whether the spin takes it (0: take it).
  std::function<int(ControlId spin, SpinStep step)> onDeltaPos;
  std::function<void(Notify code, ControlId id)> onNotify;
  std::function<void(int timerId)> onTimer;
  // The claim TicksUntilWork gives when set; else every tick may work.
  std::function<int(int timerId)> ticksUntilWork;
  // Whether Enter / Escape end the dialog, as the base does.
  bool endOnOkCancel = true;
};

}  // namespace ombrel::ui::qt::tests
