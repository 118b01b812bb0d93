// SPDX-License-Identifier: GPL-3.0-or-later
// Idle cost and long-run memory. In every run the tool idles connected,
// connected with the hardware-test dialog open, and connected with the
// patient dialog open, each beside the bare-timers program with as many
// 10 ms timers, all through the same window. The figures are the wake-ups
// per second and the CPU time per minute of the window. The connected
// tool's resident high-water mark at the window's end is held against a
// main dialog built the plain Qt way, started in the same run.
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
