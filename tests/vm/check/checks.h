// SPDX-License-Identifier: GPL-3.0-or-later
// The groups of checks, in the order the check runs them: each leaves the
// device as the next one expects it.
#pragma once

#include <string_view>

#include "check_context.h"

namespace ombrel::vmcheck {

// Finds and opens the device; false when there is nothing to go on with.
bool CheckEnumeration(CheckContext& context, std::string_view when = {});
// ombrelctl run on the device: its state and its measurements.
void CheckCommandLine(CheckContext& context);
// Every input report before and after every output report.
void CheckSettingsReports(CheckContext& context);
// The measurement command and the interrupt records of both lists.
void CheckMeasurements(CheckContext& context);
// A device that answers nothing holds no call beyond its time-out.
void CheckTimeouts(CheckContext& context);
// The device leaves and comes back, as the system announces it.
void CheckRemovalAndArrival(CheckContext& context);

}  // namespace ombrel::vmcheck
