// SPDX-License-Identifier: GPL-3.0-or-later
// Why hidapi could not open a device on Windows. GetLastError is of no use
// after hid_open_path (its clean-up overwrites it); the system error code
// survives in hidapi's message, "open_device: (0x00000005) Access is denied.".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "device/hid_library.h"

namespace ombrel::device {

// The code in a hidapi message's "(0x%08X)", or nothing when it has none.
std::optional<std::uint32_t> SystemErrorInHidapiMessage(std::wstring_view message);

// A system error code (ERROR_...) from opening a device, as a status.
HidStatus OpenFailureFromSystemError(std::uint32_t code);

}  // namespace ombrel::device
