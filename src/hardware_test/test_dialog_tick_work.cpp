// SPDX-License-Identifier: GPL-3.0-or-later
// Timer 1 works on every tick of a running test; idle, or stalled after a
// failed exchange, it waits for an event (the Test button, a reset, closing).
#include "hardware_test/test_dialog.h"
#include "ui/resource_ids.h"

namespace ombrel {

int CHID_TestDlg::TicksUntilWork(int timerId) {
  if (timerId != ids::kTestTimer || busy_ || step_ >= hardware_test::kTestSteps.size()) {
    return ui::kNoTickWork;
  }
  if (step_ == 0 && !startRequested_) return ui::kNoTickWork;
  return 1;
}

}  // namespace ombrel
