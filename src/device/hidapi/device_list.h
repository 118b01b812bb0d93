// SPDX-License-Identifier: GPL-3.0-or-later
// The attached devices as the library indexes them: one entry per path, in
// an order that does not change while the same devices stay attached.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ombrel::device {

struct ListedDevice {
  std::string path;                    // "/dev/hidrawN"
  std::optional<std::string> product;  // UTF-8; nothing when the system gave none
  // UTF-8; nothing when the device has none (an empty one counts as none).
  std::optional<std::string> serial = std::nullopt;
};

// hidapi may list one hidraw node more than once; the first entry of each
// path stays. Sorted by path, shorter first, so hidraw2 precedes hidraw10.
std::vector<ListedDevice> StableDeviceList(std::vector<ListedDevice> devices);

}  // namespace ombrel::device
