// SPDX-License-Identifier: GPL-3.0-or-later
// The help ombrelctl prints: the whole tool's, and each command's.
#pragma once

#include <string>
#include <string_view>

namespace ombrel::ctl {

std::string ToolHelp();
// The help of `command` ("set", "measurements", "selftest" ...); empty for
// an unknown command.
std::string CommandHelp(std::string_view command);

}  // namespace ombrel::ctl
