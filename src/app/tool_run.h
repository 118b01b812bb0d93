// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the tool: the device stack, the dialogs on Qt, the control
// channel and the start-up actions, until the main dialog ends.
#pragma once

#include <QString>

#include "app/core/launch_options.h"

namespace ombrel::app {

// Needs the QApplication. Returns the process's exit code: 0 once the main
// dialog has ended, 1 when the run could not start.
int RunTool(const LaunchOptions& options, const QString& applicationName);

}  // namespace ombrel::app
