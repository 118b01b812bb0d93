// SPDX-License-Identifier: GPL-3.0-or-later
// How every front end opens an Ombrel: by its index among the attached
// ones, with 512 input buffers, then the read and write time-outs.
#pragma once

#include <cstdint>

#include "device/hid_library.h"

namespace ombrel::core {

// The library's status; `handle` holds the open device only on success.
device::HidStatus OpenOmbrelDevice(device::HidLibrary& library, std::uint32_t index,
                                   device::HidDevice* handle);

}  // namespace ombrel::core
