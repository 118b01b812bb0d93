// SPDX-License-Identifier: GPL-3.0-or-later
// The transfer benchmark's device library: passes every call on to the
// virtual library and notes, on the steady clock, when the first send
// command reached the device and when the read that emptied the device's
// queue of records returned.
#pragma once

#include <chrono>
#include <optional>

#include "device/virtual/virtual_ombrel.h"
#include "device/wrapping_hid_library.h"

namespace ombrel::bench {

using SteadyTime = std::chrono::steady_clock::time_point;

class TransferTimingLibrary final : public device::WrappingHidLibrary {
 public:
  // `firmware` is the device behind `inner` whose records are timed.
  TransferTimingLibrary(device::HidLibrary& inner, const device::VirtualOmbrel& firmware)
      : WrappingHidLibrary(inner), firmware_(firmware) {}

  const std::optional<SteadyTime>& commandSent() const { return commandSent_; }
  const std::optional<SteadyTime>& lastRecordRead() const { return lastRecordRead_; }

 protected:
  bool Before(device::HidCall& call) override;
  void After(device::HidCall& call) override;

 private:
  const device::VirtualOmbrel& firmware_;
  std::optional<SteadyTime> commandSent_;
  std::optional<SteadyTime> lastRecordRead_;
};

}  // namespace ombrel::bench
