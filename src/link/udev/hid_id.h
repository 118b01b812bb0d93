// SPDX-License-Identifier: GPL-3.0-or-later
// The HID_ID property of a "hid" device, "BBBB:VVVVVVVV:PPPPPPPP" in hex
// (bus, vendor, product), the only place udev names a hidraw node's maker.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ombrel::link {

struct HidId {
  std::uint32_t bus = 0;
  std::uint32_t vendorId = 0;
  std::uint32_t productId = 0;
  friend bool operator==(const HidId&, const HidId&) = default;
};

// Nothing unless the text is exactly three hex fields of 1 to 8 digits.
std::optional<HidId> ParseHidId(std::string_view text);

// True for the Ombrel's vendor and product, on any bus.
bool IsOmbrelHidId(std::string_view text);

}  // namespace ombrel::link
