// SPDX-License-Identifier: GPL-3.0-or-later
// Finds and loads the history module on first use; it stays loaded.
#pragma once

#include <QString>
#include <QStringList>

#include "history_window/interface/history_module.h"

namespace ombrel::history_window {

struct LoadedHistoryModule {
  const HistoryModule* module = nullptr;  // null when it could not be loaded
  QString error;                                          // why, when null
};

// Where the module is looked for, in order: beside the executable (a build
// tree, or Windows), then the installed place relative to it.
QStringList HistoryModuleCandidates(const QString& executableDirectory);

// The first candidate that loads and has this build's entry point, else the
// first problem met; the answer of the first call is kept.
const LoadedHistoryModule& LoadHistoryModule();

// The same for explicit candidates, without keeping anything: for tests.
LoadedHistoryModule LoadHistoryModuleFrom(const QStringList& candidates);

}  // namespace ombrel::history_window
