// SPDX-License-Identifier: GPL-3.0-or-later
// The time source of the virtual device: monotonic milliseconds, injected so
// tests advance time by hand instead of sleeping.
#pragma once

#include <cstdint>
#include <functional>

namespace ombrel::device {

using MonotonicClock = std::function<std::uint64_t()>;

// Milliseconds of the system's steady clock.
MonotonicClock SteadyMonotonicClock();

// A clock that moves only when told to.
class ManualMonotonicClock {
 public:
  explicit ManualMonotonicClock(std::uint64_t startMs = 0) : nowMs_(startMs) {}

  void Advance(std::uint64_t ms) { nowMs_ += ms; }
  std::uint64_t Now() const { return nowMs_; }
  // The source to hand to the virtual device; it refers to this object.
  MonotonicClock Source() const {
    return [this] { return nowMs_; };
  }

 private:
  std::uint64_t nowMs_;
};

}  // namespace ombrel::device
