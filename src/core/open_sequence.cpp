// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/open_sequence.h"

#include "device/hid_constants.h"

namespace ombrel::core {

device::HidStatus OpenOmbrelDevice(device::HidLibrary& library, std::uint32_t index,
                                   device::HidDevice* handle) {
  *handle = nullptr;
  const device::HidStatus status = library.Open(
      handle, index, device::kOmbrelVendorId, device::kOmbrelProductId, device::kInputBufferCount);
  if (status != device::kHidSuccess) {
    *handle = nullptr;
    return status;
  }
  // The time-outs belong to the handle: set before any report goes.
  if (*handle != nullptr) {
    library.SetTimeouts(*handle, device::kReadTimeoutMs, device::kWriteTimeoutMs);
  }
  return status;
}

}  // namespace ombrel::core
