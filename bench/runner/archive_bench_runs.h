// SPDX-License-Identifier: GPL-3.0-or-later
// What archiving the two full measurement lists costs the thread that asks
// (ombrel-archive-bench, once per run): the longest archive call on the
// caller's thread, which the worker thread should keep near zero.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runner/bench_options.h"
#include "runner/figure.h"

namespace ombrel::bench {

std::optional<std::vector<Figure>> MeasureArchiveStalls(const Programs& programs, int runs,
                                                        std::string* error);

}  // namespace ombrel::bench
