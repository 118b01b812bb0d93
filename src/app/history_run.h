// SPDX-License-Identifier: GPL-3.0-or-later
// The runs of the tool that only touch the measurement archive: the history
// window (--history) and the export without a window (--export-history).
#pragma once

#include <QStringList>

#include "app/core/history_options.h"

namespace ombrel::app {

// Whether the arguments ask for an export, which must work without a display.
bool AsksForHistoryExport(const QStringList& arguments);

// Chooses Qt's offscreen platform when there is no display and the
// environment chose none, so an export runs in a script or over ssh. Call
// before the QApplication exists.
void UseOffscreenWithoutDisplay();

// Needs the QApplication. The export's exit code, or the window's once it
// is closed; 1 with the reason on stderr when the export failed.
int RunHistory(const HistoryOptions& options);

}  // namespace ombrel::app
