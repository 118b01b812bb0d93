// SPDX-License-Identifier: GPL-3.0-or-later
// The transfer benchmark's device library: passes every call on to the
// virtual library and notes, on the steady clock, when the first send
// command reached the device and when the read that emptied the device's
// queue of records returned.
#pragma once

#include <chrono>
#include <optional>

#include "device/forwarding/forwarding_hid_library.h"
#include "device/virtual/virtual_ombrel.h"

namespace ombrel::bench {

using SteadyTime = std::chrono::steady_clock::time_point;

class TransferTimingLibrary final : public device::ForwardingHidLibrary {
 public:
  // `firmware` is the device behind `inner` whose records are timed.
  TransferTimingLibrary(device::HidLibrary& inner, const device::VirtualOmbrel& firmware)
      : ForwardingHidLibrary(inner), firmware_(firmware) {}

  const std::optional<SteadyTime>& commandSent() const { return commandSent_; }
  const std::optional<SteadyTime>& lastRecordRead() const { return lastRecordRead_; }

  device::HidStatus SetFeatureReport_Control(device::HidDevice device,
                                             std::span<const std::uint8_t> report) override;
  device::HidStatus GetInputReport_Interrupt(device::HidDevice device,
                                             std::span<std::uint8_t> buffer,
                                             std::uint32_t reportCount,
                                             std::uint32_t* bytesReturned) override;

 private:
  const device::VirtualOmbrel& firmware_;
  std::optional<SteadyTime> commandSent_;
  std::optional<SteadyTime> lastRecordRead_;
};

}  // namespace ombrel::bench
