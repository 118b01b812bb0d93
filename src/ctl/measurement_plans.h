// SPDX-License-Identifier: GPL-3.0-or-later
// The plans of `measurements download` and `measurements erase`.
#pragma once

#include <ostream>

#include "ctl/command_plan.h"
#include "ctl/ctl_commands.h"

namespace ombrel::ctl {

// Progress and notes go to `err`, which outlives the plan.
Plan DownloadPlan(const CtlArguments& arguments, const CtlEnvironment& environment,
                  std::ostream& err);
Plan ErasePlan(const CtlArguments& arguments, const CtlEnvironment& environment,
               std::ostream& err);

}  // namespace ombrel::ctl
