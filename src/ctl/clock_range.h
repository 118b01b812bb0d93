// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a time fits the device clock: the century byte holds the years
// 2000 to 2399, and a computer's clock set outside them would go out as a
// wrapped byte ("27599") unless refused first.
#pragma once

#include <string>

#include "core/local_time.h"

namespace ombrel::ctl {

// What the device cannot store of `time`, or empty. `source` names where the
// time came from ("the computer's clock").
std::string ClockProblem(const main_window::LocalTime& time, const std::string& source);

// `time` as the device can take it: a leap second is held at :59.
main_window::LocalTime ClockForDevice(main_window::LocalTime time);

}  // namespace ombrel::ctl
