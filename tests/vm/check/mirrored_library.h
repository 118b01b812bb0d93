// SPDX-License-Identifier: GPL-3.0-or-later
// The device library seen through a second firmware model: every report the
// device accepted is also handed to `model`, so the model holds what the
// device on the wire should hold and each input report can be compared
// with it byte for byte.
#pragma once

#include "device/forwarding/forwarding_hid_library.h"
#include "device/virtual/virtual_ombrel.h"

namespace ombrel::vmcheck {

class MirroredLibrary final : public device::ForwardingHidLibrary {
 public:
  MirroredLibrary(device::HidLibrary& inner, device::VirtualOmbrel& model)
      : ForwardingHidLibrary(inner), model_(model) {}

  device::HidStatus SetOutputReport_Interrupt(device::HidDevice device,
                                              std::span<const std::uint8_t> report) override;
  device::HidStatus SetFeatureReport_Control(device::HidDevice device,
                                             std::span<const std::uint8_t> report) override;

 private:
  device::VirtualOmbrel& model_;
};

}  // namespace ombrel::vmcheck
