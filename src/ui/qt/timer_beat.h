// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the dialogs' periodic timers in step: a timer that starts restarts
// the running ones of the same period with it, so all of them fall due on
// one wake-up of the program instead of one wake-up each.
#pragma once

class QTimer;

namespace ombrel::ui::qt {

// Starts `timer` with `periodMs` and restarts, at the same instant, every
// other running timer of that period started here. Each keeps its period;
// a restarted one waits at most one period longer for its next tick, once.
void StartInStep(QTimer& timer, int periodMs);

}  // namespace ombrel::ui::qt
