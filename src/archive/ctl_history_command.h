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

// Returns ombrelctl's exit code. `toolPath` is how ombrelctl was started
// (argv[0]): the report is written by the ombrel beside it.
int RunCtlHistory(const ctl::CtlArguments& arguments, const ArchiveChoice& archive,
                  const std::string& toolPath, std::ostream& out, std::ostream& err);

}  // namespace ombrel::archive
