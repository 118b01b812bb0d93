// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history_hook.h"

#include <QApplication>
#include <QString>

#include "archive/archive_location.h"
#include "history_window/history_translation.h"
#include "history_window/history_window.h"

namespace ombrel::app {

void OpenHistoryWindow(const std::optional<std::string>& archivePath) {
  history_window::InstallSystemTranslation();
  // The patient dialog is modal: a window of its own would get no input, so
  // the history window belongs to the dialog that opened it (and closes with it).
  history_window::OpenHistoryWindow(
      QString::fromStdString(archive::ChooseArchive(archivePath).location), std::nullopt,
      QApplication::activeModalWidget());
}

}  // namespace ombrel::app
