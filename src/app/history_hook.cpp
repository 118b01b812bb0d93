// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history_hook.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "archive/archive_location.h"
#include "history_window/loader/history_module_loader.h"

namespace ombrel::app {

void OpenHistoryWindow(const std::optional<std::string>& archivePath) {
  // The patient dialog is modal: a window of its own would get no input, so
  // the history window belongs to the dialog that opened it (and closes with it).
  QWidget* owner = QApplication::activeModalWidget();
  const auto& loaded = history_window::LoadHistoryModule();
  if (loaded.module == nullptr) {
    QMessageBox::warning(owner, QCoreApplication::applicationName(), loaded.error);
    return;
  }
  loaded.module->openWindow(QString::fromStdString(archive::ChooseArchive(archivePath).location),
                            owner);
}

}  // namespace ombrel::app
