// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and peak memory: the tool (--simulate --exit-when-ready) and the
// minimal dialog, started one after the other in every run, each timed from
// exec to its "ready" line; the peak resident set of the whole run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runner/bench_options.h"
#include "runner/figure.h"

namespace ombrel::bench {

// Two figures, start-up time and peak memory; nullopt with `error` set when
// a program fails to start or to get ready.
std::optional<std::vector<Figure>> MeasureStartup(const Programs& programs, int runs,
                                                  std::string* error);

}  // namespace ombrel::bench
