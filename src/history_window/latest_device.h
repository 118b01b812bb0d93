// SPDX-License-Identifier: GPL-3.0-or-later
// Which device the history window shows first when its opener names none:
// the one whose uses were downloaded last, the device the user most likely
// just worked with.
#pragma once

#include <optional>
#include <string>

#include "archive/measurement_archive.h"

namespace ombrel::history_window {

// The identity of the device with the latest first download of a use; the
// first in identity order among equals; none for an archive without uses
// or one that cannot be read.
std::optional<std::string> MostRecentlyDownloadedDevice(const archive::MeasurementArchive& archive);

}  // namespace ombrel::history_window
