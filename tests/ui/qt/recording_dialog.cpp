// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/recording_dialog.h"

namespace ombrel::ui::qt::tests {

std::string NotifyName(Notify code) {
  switch (code) {
    case Notify::Clicked:
      return "Clicked";
    case Notify::Change:
      return "Change";
    case Notify::SetFocus:
      return "SetFocus";
    case Notify::KillFocus:
      return "KillFocus";
    case Notify::DropDown:
      return "DropDown";
    case Notify::CloseUp:
      return "CloseUp";
    case Notify::SelChange:
      return "SelChange";
    case Notify::Command:
      return "Command";
  }
  // A value outside the listed enumerators, such as a cast integer, is named "?".
  return "?";
}

void RecordingDialog::OnNotify(Notify code, ControlId id) {
  // The line is logged before the hook runs, so lines caused by what the hook does follow this
  // one.
  log.push_back(NotifyName(code) + " " + std::to_string(id));
  if (onNotify) onNotify(code, id);
}

int RecordingDialog::OnDeltaPos(ControlId spin, SpinStep step) {
  log.push_back("DeltaPos " + std::to_string(spin) + " " + std::to_string(step.position) + " " +
                (step.delta >= 0 ? "+" : "") + std::to_string(step.delta));
  // Without a hook the result is 0, which lets the spin take the step.
  return onDeltaPos ? onDeltaPos(spin, step) : 0;
}

void RecordingDialog::OnTimer(int timerId) {
  log.push_back("Timer " + std::to_string(timerId));
  if (onTimer) onTimer(timerId);
}

void RecordingDialog::OnSysCommand(int command) {
  log.push_back("SysCommand " + std::to_string(command));
}

void RecordingDialog::OnOK() {
  log.push_back("OK");
  if (endOnOkCancel) Dialog::OnOK();
}

void RecordingDialog::OnCancel() {
  log.push_back("Cancel");
  if (endOnOkCancel) Dialog::OnCancel();
}

std::vector<std::string> RecordingDialog::Lines(const std::string& kind) const {
  std::vector<std::string> lines;
  for (const auto& line : log) {
    // A line matches when it starts with the kind and a space, or is the kind alone as "OK" is;
    // the space keeps "Set" from matching "SetFocus 1054".
    if (line.rfind(kind + " ", 0) == 0 || line == kind) lines.push_back(line);
  }
  return lines;
}

}  // namespace ombrel::ui::qt::tests
