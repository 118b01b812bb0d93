// SPDX-License-Identifier: GPL-3.0-or-later
// `ombrel --history`: the history window on the measurement archive, alone.
#pragma once

#include <optional>
#include <string>

#include "app/core/history_export_options.h"

namespace ombrel::app {

// Needs the QApplication. Opens the window on `archivePath` (none: the
// default place), on the device and range `where` gives, and returns the
// event loop's exit code once it is closed; 1 with the reason on stderr
// when there is no archive to open.
int RunHistoryWindow(const std::optional<std::string>& archivePath,
                     const HistoryWindowRequest& where = {});

}  // namespace ombrel::app
