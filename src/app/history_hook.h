// SPDX-License-Identifier: GPL-3.0-or-later
// What the patient dialog's history button opens.
#pragma once

#include <optional>
#include <string>

namespace ombrel::app {

// Opens the history window on the archive at `archivePath` (none: the
// default place), showing the device `deviceIdentity` first (empty: the
// device downloaded last).
void OpenHistoryWindow(const std::optional<std::string>& archivePath,
                       const std::string& deviceIdentity);

}  // namespace ombrel::app
