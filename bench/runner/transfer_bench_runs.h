// SPDX-License-Identifier: GPL-3.0-or-later
// The patient dialog's download of two full lists from a device that sends
// one record per millisecond, timed inside the tool's dialogs on Qt by
// ombrel-transfer-bench, once per run: from the first send command reaching
// the device to the last line landing in its list, against the device's own
// send time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runner/bench_options.h"
#include "runner/figure.h"

namespace ombrel::bench {

std::optional<std::vector<Figure>> MeasureTransfer(const Programs& programs, int runs,
                                                   std::string* error);

}  // namespace ombrel::bench
