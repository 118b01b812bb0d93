// SPDX-License-Identifier: GPL-3.0-or-later
// `ombrelctl history list|export|report`: reads the archive with the code of
// `ombrel --export-history`.
#pragma once

#include <ostream>
#include <string>

#include "ctl/ctl_arguments.h"

namespace ombrel::archive {

// Returns ombrelctl's exit code.
int RunCtlHistory(const ctl::CtlArguments& arguments, const std::string& archivePath,
                  std::ostream& out, std::ostream& err);

}  // namespace ombrel::archive
