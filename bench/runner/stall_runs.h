// SPDX-License-Identifier: GPL-3.0-or-later
// The longest user-interface stalls while the device is silent: the soak's
// stall test (test_soak, StallTest) run as it stands, its printed figures
// read back. Its own verdict holds each call within the time-outs set at
// connection plus its scheduling slack.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runner/bench_options.h"
#include "runner/figure.h"

namespace ombrel::bench {

std::optional<std::vector<Figure>> MeasureStalls(const Programs& programs, int runs,
                                                 std::string* error);

}  // namespace ombrel::bench
