// SPDX-License-Identifier: GPL-3.0-or-later
// What the user does when Linux refuses to open the Ombrel's hidraw node:
// where the udev rule goes and how udev is made to apply it. The connection
// failure shows it and the printed rule names it, so the two never disagree.
#pragma once

#include <string>

namespace ombrel::link {

// Before 73-seat-late.rules, which turns the "uaccess" tag into the user's access.
inline constexpr char kUdevRuleFileName[] = "/etc/udev/rules.d/70-ombrel.rules";
// Rules are read again and the attached devices replayed, so no replugging is needed.
inline constexpr char kUdevReloadCommand[] =
    "sudo udevadm control --reload-rules && sudo udevadm trigger";

// The lines shown beneath a connection failure for lack of permission.
std::string AccessDeniedFix();

// The message of a connection attempt while no Ombrel is listed: that none
// is attached, in the device's language (French for one outside 0..5, as
// the connection failure), then the udev rule's commands, which a user
// without the rule needs next.
std::string NoDeviceAttachedMessage(int language);

}  // namespace ombrel::link
