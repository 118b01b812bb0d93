// SPDX-License-Identifier: GPL-3.0-or-later
// What every JSON document of ombrelctl says about itself, so a script can
// tell which tool and which layout wrote it.
#pragma once

#include <string_view>

namespace ombrel::ctl {

inline constexpr std::string_view kJsonTool = "ombrelctl";
// Raised only when a key changes meaning or goes; new keys keep it.
inline constexpr int kJsonFormat = 1;

}  // namespace ombrel::ctl
