// SPDX-License-Identifier: GPL-3.0-or-later
// `ombrelctl --all measurements download` of sixteen virtual Ombrels with
// full lists (255 + 255 records, one a millisecond) beside the same run on
// one of them: the devices are served at once, so sixteen take little more
// than one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runner/bench_options.h"
#include "runner/figure.h"

namespace ombrel::bench {

std::optional<std::vector<Figure>> MeasureCtlAll(const Programs& programs, int runs,
                                                 std::string* error);

}  // namespace ombrel::bench
