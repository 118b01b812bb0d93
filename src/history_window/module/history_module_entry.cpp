// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the history module (see history_window/history_module.h).
#include <QtGlobal>

#include "history_window/history_export_file.h"
#include "history_window/interface/history_module.h"
#include "history_window/history_window.h"

namespace {

void OpenWindow(const QString& archivePath, QWidget* parent) {
  // No device is named, so the window makes its own choice.
  ombrel::history_window::OpenHistoryWindow(archivePath, std::nullopt, parent);
}

void OpenWindowAt(const QString& archivePath, const std::optional<std::string>& deviceIdentity,
                  const std::optional<ombrel::history::DateRange>& range, QWidget* parent) {
  // The window function takes the range after the parent, unlike this interface.
  ombrel::history_window::OpenHistoryWindow(archivePath, deviceIdentity, parent, range);
}

// The initialisers follow the order of HistoryModule's members, and the version is the constant
// the loader compares against.
const ombrel::history_window::HistoryModule kModule = {
    ombrel::history_window::kHistoryModuleVersion,
    &OpenWindow,
    &OpenWindowAt,
    &ombrel::history_window::WriteArchiveReport,
};

}  // namespace

// extern "C" keeps the name unmangled, so resolving OMBREL_HISTORY_MODULE_ENTRY finds this
// function.
extern "C" Q_DECL_EXPORT const ombrel::history_window::HistoryModule* ombrel_history_module() {
  return &kModule;
}
