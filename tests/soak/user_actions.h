// SPDX-License-Identifier: GPL-3.0-or-later
// The user's side of the soak: one random action on a window the user can
// reach (the newest modal dialog while one is shown, else the main dialog
// or the hardware-test dialog), and which record fields that action is
// entitled to edit.
#pragma once

#include <random>
#include <string>

#include "soak/record_fields.h"
#include "soak/soak_bench.h"

namespace ombrel::testing {

struct ActionOutcome {
  std::string description;
  FieldSet edited;       // the record fields this action may edit
  bool reached = false;  // the window took the action
};

class UserActions {
 public:
  UserActions(SoakBench& bench, std::mt19937_64& random) : bench_(bench), random_(random) {}

  ActionOutcome Next();
  // A service dialog command (32784, 32786, 32787) as the control channel
  // sends it: it reaches the main dialog whatever window is on top.
  ActionOutcome ServiceCommand();

 private:
  ActionOutcome OnMain(MemoryWindow& main);
  ActionOutcome OnParameters(MemoryWindow& parameters);
  ActionOutcome OnPatient(MemoryWindow& patient);
  ActionOutcome OnTest(MemoryWindow& test);
  ActionOutcome OnAbout(MemoryWindow& about);
  // Enter, Escape or the close box.
  ActionOutcome Key(MemoryWindow& window, const std::string& name);
  // A list that is open takes the next action: a choice or closing it.
  ActionOutcome FinishOpenList(MemoryWindow& window, ui::ControlId combo, const std::string& name,
                               FieldSet edited);

  bool Chance(double probability);
  int Below(int bound);
  template <typename Table>
  const auto& Pick(const Table& table) {
    return table[static_cast<std::size_t>(Below(static_cast<int>(std::size(table))))];
  }
  std::string TypedText();
  std::string PastedText();
  int SpinDelta();

  SoakBench& bench_;
  std::mt19937_64& random_;
};

}  // namespace ombrel::testing
