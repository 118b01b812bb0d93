// SPDX-License-Identifier: GPL-3.0-or-later
// How many ticks of timer 0 only count down before one may redisplay, write
// or poll: lets the window system sleep through the others.
#include <algorithm>

#include "main_window/main_dialog.h"
#include "ui/resource_ids.h"

namespace ombrel {
namespace {

// The first tick on which a scheduler serves, waiting for `countdown` to run
// out: armed, it serves on the tick that brings the countdown to 0; idle with
// a flag pending, it first spends a tick arming.
int ServingTick(bool armed, bool pending, int countdown) {
  if (armed) return std::max(countdown, 1);
  if (pending) return std::max(countdown, 2);
  return ui::kNoTickWork;
}

}  // namespace

int CHID_OmbrelDlg::TicksUntilWork(int timerId) {
  if (timerId != ids::kMainTimer) return ui::kNoTickWork;
  int first = ServingTick(redisplayArmed != 0, clockRedisplayPending || alarmRedisplayPending,
                          typingCountdown);
  // Closing the device takes an event, so an open device stays open until then.
  if (!IsDeviceOpened()) return first;
  const bool writePending =
      clockWritePending || alarmWritePending || ledWritePending || settingsWritePending;
  first = std::min(first, ServingTick(writeArmed != 0, writePending,
                                      std::max(spinCountdown, typingCountdown)));
  // The lock is lifted by an event or by a clock redisplay, and a pending
  // clock write by its serving, all counted above.
  if (clockEditing == 0 && clockWritePending == 0) first = std::min(first, std::max(pollCountdown, 1));
  return first;
}

}  // namespace ombrel
