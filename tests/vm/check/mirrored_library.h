// SPDX-License-Identifier: GPL-3.0-or-later
// The device library seen through a second firmware model: every report the
// device accepted is also handed to `model`, so the model holds what the
// device on the wire should hold and each input report can be compared
// with it byte for byte.
#pragma once

#include "device/virtual/virtual_ombrel.h"
#include "device/wrapping_hid_library.h"

namespace ombrel::vmcheck {

class MirroredLibrary final : public device::WrappingHidLibrary {
 public:
  MirroredLibrary(device::HidLibrary& inner, device::VirtualOmbrel& model)
      : WrappingHidLibrary(inner), model_(model) {}

 protected:
  void After(device::HidCall& call) override;

 private:
  device::VirtualOmbrel& model_;
};

}  // namespace ombrel::vmcheck
