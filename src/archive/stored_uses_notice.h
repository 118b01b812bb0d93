// SPDX-License-Identifier: GPL-3.0-or-later
// Tells every window of the process that a device's new uses are stored:
// through a property of the application object, which the history module
// (a library with statics of its own) sees as the main program does.
#pragma once

#include <QEvent>
#include <QObject>
#include <optional>
#include <string>

namespace ombrel::archive {

inline constexpr char kStoredUsesProperty[] = "ombrelStoredUses";

// Call on the application's thread, once the uses are committed.
void AnnounceStoredUses(const std::string& deviceIdentity);

// The device whose uses were stored, when `event` sent to `watched` is such a notice.
std::optional<std::string> StoredUsesDevice(const QObject* watched, const QEvent* event);

}  // namespace ombrel::archive
