// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a hidraw device's HID report descriptor from sysfs, the only place
// hidapi 0.13 leaves it on Linux without opening the device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace ombrel::device {

inline constexpr std::string_view kHidrawClassDirectory = "/sys/class/hidraw";

// The descriptor of the hidraw node `devicePath` ("/dev/hidrawN"), or nothing
// when the path is not a hidraw node or the file cannot be read.
// `classDirectory` stands in for /sys/class/hidraw in tests.
std::optional<std::vector<std::uint8_t>> ReadReportDescriptor(
    std::string_view devicePath,
    const std::filesystem::path& classDirectory = kHidrawClassDirectory);

}  // namespace ombrel::device
