// SPDX-License-Identifier: GPL-3.0-or-later
// The udev rule that lets the logged-in user open the Ombrel's hidraw node
// without root, printed by --print-udev-rule and shipped as
// resources/udev/70-ombrel.rules.
#pragma once

#include <cstdint>
#include <string>

namespace ombrel::app {

// The rule file for devices with these IDs, ending in a newline.
std::string UdevRuleText(std::uint16_t vendorId, std::uint16_t productId);

}  // namespace ombrel::app
