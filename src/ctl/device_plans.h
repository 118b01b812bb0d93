// SPDX-License-Identifier: GPL-3.0-or-later
// The plans of the commands that read or set the device's state: show,
// set, the usage and battery resets, and the self-test.
#pragma once

#include "ctl/command_plan.h"
#include "ctl/ctl_commands.h"

namespace ombrel::ctl {

Plan ShowPlan(const CtlArguments& arguments);
Plan GetPlan(const CtlArguments& arguments);
Plan SetPlan(const CtlArguments& arguments, const CtlEnvironment& environment);
// `apply FILE [--dry-run]`: a profile written where the device differs.
Plan ApplyPlan(const CtlArguments& arguments, const CtlEnvironment& environment);
Plan ResetPlan(const CtlArguments& arguments);
Plan SelfTestPlan(const CtlArguments& arguments, const CtlEnvironment& environment);

}  // namespace ombrel::ctl
