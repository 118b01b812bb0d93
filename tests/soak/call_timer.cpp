// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/call_timer.h"

#include <algorithm>

namespace ombrel::testing {

std::chrono::nanoseconds LongestCalls::any() const { return std::max({read, write, bookkeeping}); }

void CallTimer::CallStarted(LibraryCall /*call*/) { started_ = std::chrono::steady_clock::now(); }

void CallTimer::CallEnded(LibraryCall call) {
  const auto spent = std::chrono::steady_clock::now() - started_;
  if (IsRead(call)) {
    longest_.read = std::max(longest_.read, spent);
    ++longest_.reads;
  } else if (IsWrite(call)) {
    longest_.write = std::max(longest_.write, spent);
    ++longest_.writes;
  } else {
    longest_.bookkeeping = std::max(longest_.bookkeeping, spent);
  }
}

void CallTimer::TimeoutsSet(std::uint32_t readMs, std::uint32_t writeMs) {
  timeouts_ = TimeoutsSeen{readMs, writeMs};
}

}  // namespace ombrel::testing
