// SPDX-License-Identifier: GPL-3.0-or-later
// The exit codes of ombrel, as its manual page lists them.
#pragma once

namespace ombrel::app {

// The main dialog has ended, an export was written, a text was printed.
inline constexpr int kExitSuccess = 0;
// The run could not start (no display, an unusable scenario, trace file or
// control path), or an export or the history window failed; the reason is
// printed on one line.
inline constexpr int kExitStartFailure = 1;
// A command line the tool cannot take.
inline constexpr int kExitUsage = 2;

}  // namespace ombrel::app
