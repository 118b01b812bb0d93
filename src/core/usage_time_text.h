// SPDX-License-Identifier: GPL-3.0-or-later
// The usage-time text of the parameters dialog, French in every language.
#pragma once

#include <cstdint>
#include <string>

namespace ombrel::parameters {

// "1 jour, 2 hrs, 30 mins": the device's three counts as they come, none
// carried into the next; 0 and 1 take the singular.
std::string FormatUsageTime(std::uint8_t days, std::uint8_t hours, std::uint8_t minutes);

}  // namespace ombrel::parameters
