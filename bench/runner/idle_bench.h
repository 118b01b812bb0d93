// SPDX-License-Identifier: GPL-3.0-or-later
// Idle cost and long-run memory. In every run four programs idle through
// the same window: the tool connected (timer 0 ticking, the clock polled),
// the tool connected with the patient and test dialogs open (three 10 ms
// timers), and the bare-timers program with one and with three timers. The
// figure is CPU time per minute of the window. The first tool's resident
// high-water mark at the window's end is held against a minimal dialog
// started in the same run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runner/bench_options.h"
#include "runner/figure.h"

namespace ombrel::bench {

std::optional<std::vector<Figure>> MeasureIdle(const Programs& programs, int runs, int seconds,
                                               std::string* error);

}  // namespace ombrel::bench
