// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/call_timer.h"

#include <algorithm>

namespace ombrel::testing {

// The largest of the three per-kind maxima. The read and write counts play no part, so it stays
// zero until some call has been timed.
std::chrono::nanoseconds LongestCalls::any() const { return std::max({read, write, bookkeeping}); }

// Stamps the start time that After subtracts from, and returns true in every case.
bool CallTimer::Before(device::HidCall& /*call*/) {
  started_ = std::chrono::steady_clock::now();
  return true;
}

// Reads and writes each raise their own maximum and count. Bookkeeping calls only raise their
// maximum and are not counted.
void CallTimer::After(device::HidCall& call) {
  using device::HidCallKind;
  const auto spent = std::chrono::steady_clock::now() - started_;
  switch (device::KindOf(call.operation)) {
    case HidCallKind::ControlRead:
    case HidCallKind::InterruptRead:
      longest_.read = std::max(longest_.read, spent);
      ++longest_.reads;
      break;
    case HidCallKind::OutputReport:
    case HidCallKind::FeatureReport:
      longest_.write = std::max(longest_.write, spent);
      ++longest_.writes;
      break;
    case HidCallKind::Bookkeeping:
      longest_.bookkeeping = std::max(longest_.bookkeeping, spent);
      break;
  }
  // A SetTimeouts call is timed like any bookkeeping call and also keeps its two arguments, so
  // timeouts() reports the pair set last.
  if (call.operation == device::HidOperation::SetTimeouts) {
    timeouts_ = TimeoutsSeen{call.readTimeoutMs, call.writeTimeoutMs};
  }
}

}  // namespace ombrel::testing
