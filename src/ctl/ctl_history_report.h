// SPDX-License-Identifier: GPL-3.0-or-later
// `ombrelctl history report OUT.pdf`: the history window's printed report.
// ombrelctl has no widgets and needs no display, so the report is written by
// `ombrel --export-history`, the same code as the window's "print to PDF".
#pragma once

#include <ostream>
#include <string>

#include "ctl/ctl_arguments.h"

namespace ombrel::archive {

// The ombrel program beside `toolPath` (how ombrelctl was started: a path,
// or a bare name found on PATH); empty when there is none.
std::string ReportProgram(const std::string& toolPath);

// Returns ombrelctl's exit code; ombrel's own messages reach `err`'s stream
// (stderr) unchanged.
int RunCtlHistoryReport(const ctl::CtlArguments& arguments, const std::string& archivePath,
                        const std::string& toolPath, std::ostream& err);

}  // namespace ombrel::archive
