// SPDX-License-Identifier: GPL-3.0-or-later
// Qt ends a run it cannot give a window system with an abort (exit code 134)
// and advice to reinstall. While the application object is built, this
// guard turns that into one line that says what is missing, and exit code 1.
#pragma once

#include "app/exit_codes.h"

namespace ombrel::app {

// The exit code of a run that could not reach a display.
inline constexpr int kNoDisplayExitCode = kExitStartFailure;

// The line printed instead of Qt's advice.
inline constexpr char kNoDisplayMessage[] =
    "ombrel: cannot open a window: this needs a graphical session (no display found); "
    "run it without one as QT_QPA_PLATFORM=offscreen ombrel ..., or see ombrel --help";

// Holds Qt's messages back while it lives: a fatal one prints
// kNoDisplayMessage and ends the process; the others reach the previous
// handler when the guard ends, so a start that succeeds loses nothing.
class DisplayGuard {
 public:
  DisplayGuard();
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace ombrel::app
