// SPDX-License-Identifier: GPL-3.0-or-later
// `ombrelctl history list|export|report|sync`: reads the archive with the
// code of `ombrel --export-history`; sync pushes a local archive (the one a
// server's downloads were kept in, or --from=FILE) into the archive.
#pragma once

#include <ostream>
#include <string>

#include "archive/archive_location.h"
#include "ctl/ctl_arguments.h"

namespace ombrel::archive {

// Returns ombrelctl's exit code.
int RunCtlHistory(const ctl::CtlArguments& arguments, const ArchiveChoice& archive,
                  std::ostream& out, std::ostream& err);

}  // namespace ombrel::archive
