// The udev rule that lets the logged-in user open the Ombrel's hidraw node
// without root, printed by --print-udev-rule.
#pragma once

#include <cstdint>
#include <string>

namespace ombrel::app {

// Where the rule is meant to go: before 73-seat-late.rules, which turns the
// "uaccess" tag into the user's access.
inline constexpr char kUdevRuleFileName[] = "/etc/udev/rules.d/70-ombrel.rules";

// The rule file for devices with these IDs, ending in a newline.
std::string UdevRuleText(std::uint16_t vendorId, std::uint16_t productId);

}  // namespace ombrel::app
