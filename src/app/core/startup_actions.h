// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line asks of the tool once its main dialog shows:
// connect to a list entry, open service dialogs, report that it is ready.
#pragma once

#include <functional>
#include <string>

#include "app/core/control_host.h"
#include "app/core/launch_options.h"
#include "main_window/main_dialog.h"

namespace ombrel::app {

struct StartupReport {
  std::function<void()> ready;                     // prints "ready"
  std::function<void(const std::string&)> warn;    // a note for the user's terminal
};

// Connects at once (--connect), then posts the service dialogs' commands in
// the order given (--open) and, behind them, the ready report followed by
// the end of the run (--exit-when-ready). Posting keeps a modal dialog from
// holding back what follows: each later action runs inside its modal run.
void RunStartupActions(const LaunchOptions& options, CHID_OmbrelDlg& main, ControlHost& host,
                       const StartupReport& report);

}  // namespace ombrel::app
