// SPDX-License-Identifier: GPL-3.0-or-later
// Times every library call on the steady clock: how long the caller, the
// user-interface thread, stayed in its longest read, write and other call.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "device/wrapping_hid_library.h"

namespace ombrel::testing {

struct LongestCalls {
  std::chrono::nanoseconds read{};
  std::chrono::nanoseconds write{};
  std::chrono::nanoseconds bookkeeping{};
  std::uint64_t reads = 0;
  std::uint64_t writes = 0;

  std::chrono::nanoseconds any() const;
};

struct TimeoutsSeen {
  std::uint32_t readMs = 0;
  std::uint32_t writeMs = 0;
};

class CallTimer final : public device::WrappingHidLibrary {
 public:
  using WrappingHidLibrary::WrappingHidLibrary;

  const LongestCalls& longest() const { return longest_; }
  void ResetLongest() { longest_ = {}; }
  // The time-outs the caller set last; nullopt before any.
  const std::optional<TimeoutsSeen>& timeouts() const { return timeouts_; }

 protected:
  bool Before(device::HidCall& call) override;
  void After(device::HidCall& call) override;

 private:
  std::chrono::steady_clock::time_point started_;
  LongestCalls longest_;
  std::optional<TimeoutsSeen> timeouts_;
};

}  // namespace ombrel::testing
