// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/latest_device.h"

namespace ombrel::history_window {

std::optional<std::string> MostRecentlyDownloadedDevice(
    const archive::MeasurementArchive& archive) {
  if (!archive.isOpen()) return std::nullopt;
  const archive::UsesResult read = archive.Uses();
  if (!read.result.ok()) return std::nullopt;
  const history::ArchivedUse* latest = nullptr;
  // ISO 8601 times in UTC order as text; uses come in identity order.
  for (const history::ArchivedUse& use : read.uses) {
    if (latest == nullptr || use.firstDownloadedAt > latest->firstDownloadedAt) latest = &use;
  }
  if (latest == nullptr) return std::nullopt;
  return latest->deviceIdentity;
}

}  // namespace ombrel::history_window
