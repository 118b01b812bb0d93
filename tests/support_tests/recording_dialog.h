// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog that writes every message it receives into a shared log, so a
// test sees what reached which dialog and in which order. Hooks let a test
// give a message some behaviour of a real dialog.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/dialog.h"

namespace ombrel::testing {

using Log = std::vector<std::string>;

inline std::string NotifyName(ui::Notify code) {
  switch (code) {
    case ui::Notify::Clicked:
      return "Clicked";
    case ui::Notify::Change:
      return "Change";
    case ui::Notify::SetFocus:
      return "SetFocus";
    case ui::Notify::KillFocus:
      return "KillFocus";
    case ui::Notify::DropDown:
      return "DropDown";
    case ui::Notify::CloseUp:
      return "CloseUp";
    case ui::Notify::SelChange:
      return "SelChange";
    case ui::Notify::Command:
      return "Command";
  }
  return "?";
}

class RecordingDialog : public ui::Dialog {
 public:
  // `name` prefixes the entries of this dialog when several share a log.
  RecordingDialog(ui::WindowSystem& system, int templateId, Log& log, std::string name = {})
      : Dialog(system, templateId), log_(log), prefix_(name.empty() ? "" : name + ": ") {}

  std::function<void()> onInit;
  std::function<void(ui::Notify, ui::ControlId)> onNotify;
  std::function<int(ui::ControlId, ui::SpinStep)> onDeltaPos;
  std::function<void(int)> onTimer;

  bool OnInitDialog() override {
    if (onInit) onInit();
    return true;
  }
  void OnNotify(ui::Notify code, ui::ControlId id) override {
    Write(NotifyName(code) + " " + std::to_string(id));
    if (onNotify) onNotify(code, id);
  }
  int OnDeltaPos(ui::ControlId spin, ui::SpinStep step) override {
    Write("DeltaPos " + std::to_string(spin) + " " + std::to_string(step.position) + " " +
          std::to_string(step.delta));
    return onDeltaPos ? onDeltaPos(spin, step) : 0;
  }
  void OnTimer(int timerId) override {
    Write("Timer " + std::to_string(timerId));
    if (onTimer) onTimer(timerId);
  }
  void OnSysCommand(int command) override { Write("SysCommand " + std::to_string(command)); }
  void OnOK() override {
    Write("OK");
    Dialog::OnOK();
  }
  void OnCancel() override {
    Write("Cancel");
    Dialog::OnCancel();
  }
  void OnDestroy() override { Write("Destroy"); }

  using Dialog::window;
  void Write(const std::string& entry) { log_.push_back(prefix_ + entry); }

 private:
  Log& log_;
  std::string prefix_;
};

}  // namespace ombrel::testing
