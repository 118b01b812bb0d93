// SPDX-License-Identifier: GPL-3.0-or-later
#include "mirrored_library.h"

namespace ombrel::vmcheck {

using device::HidDevice;
using device::HidStatus;

HidStatus MirroredLibrary::SetOutputReport_Interrupt(HidDevice device,
                                                     std::span<const std::uint8_t> report) {
  const HidStatus status = inner().SetOutputReport_Interrupt(device, report);
  if (status == device::kHidSuccess) model_.HandleOutputReport(report);
  return status;
}

HidStatus MirroredLibrary::SetFeatureReport_Control(HidDevice device,
                                                    std::span<const std::uint8_t> report) {
  const HidStatus status = inner().SetFeatureReport_Control(device, report);
  if (status == device::kHidSuccess) model_.HandleFeatureReport(report);
  return status;
}

}  // namespace ombrel::vmcheck
