// SPDX-License-Identifier: GPL-3.0-or-later
// `ombrelctl history list|export|report|sync`: reads the archive with the
// code of `ombrel --export-history`; sync pushes a local archive (the one a
// server's downloads were kept in, or --from=FILE) into the archive.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "archive/archive_location.h"
#include "ctl/ctl_arguments.h"

namespace ombrel::archive {

// The serial of the attached Ombrel that a --device value names by its entry
// or path ("" when it has none), or none when it names no attached Ombrel.
using AttachedSerial = std::function<std::optional<std::string>(const std::string& device)>;

// Returns ombrelctl's exit code. `toolPath` is how ombrelctl was started
// (argv[0]): the report is written by the ombrel beside it. --device takes
// what every command takes: the archive's identity, an attached entry or
// path, or a serial.
int RunCtlHistory(const ctl::CtlArguments& arguments, const ArchiveChoice& archive,
                  const std::string& toolPath, const AttachedSerial& attachedSerial,
                  std::string_view version, std::ostream& out, std::ostream& err);

}  // namespace ombrel::archive
