// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/virtual/monotonic_clock.h"

#include <chrono>

namespace ombrel::device {

// steady_clock never goes backwards, but its epoch is unspecified, so only the difference between
// two readings means anything.
MonotonicClock SteadyMonotonicClock() {
  return [] {
    const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
  };
}

}  // namespace ombrel::device
