// SPDX-License-Identifier: GPL-3.0-or-later
// The history window as the tool loads it: a module of its own, opened on
// first use, so that a start that never shows it does not load Qt Print
// Support. The tool and the module are built together; the version
// keeps a module of another build from being used.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "history/calendar_date.h"
#include "history/history_export.h"
#include "history/statistics.h"

class QWidget;

namespace ombrel::history_window {

// Raised whenever a member below changes.
inline constexpr int kHistoryModuleVersion = 3;

// The window's texts are translated by what the executable installed at
// start (translations/tool_translations.h): the module loads none of its own.
struct HistoryModule {
  int version;
  // A new history window on the archive, owned by `parent` when given,
  // shown, and deleted when closed.
  void (*openWindow)(const QString& archivePath, QWidget* parent);
  // The same, chosen on `deviceIdentity` and showing `range` when given.
  void (*openWindowAt)(const QString& archivePath, const std::optional<std::string>& deviceIdentity,
                       const std::optional<history::DateRange>& range, QWidget* parent);
  // The printed report as the window writes it, to a PDF file (see WriteArchiveReport).
  bool (*writeReport)(const std::string& archivePath, const QString& outPath,
                      const std::optional<std::string>& deviceIdentity,
                      const std::optional<history::DateRange>& range,
                      const history::CalendarDate& today, int splitMinute, QString& error);
};

}  // namespace ombrel::history_window

// The module's one exported symbol.
#define OMBREL_HISTORY_MODULE_ENTRY "ombrel_history_module"
extern "C" {
using OmbrelHistoryModuleEntry = const ombrel::history_window::HistoryModule* (*)();
}
