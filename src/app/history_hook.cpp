// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history_hook.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "archive/archive_location.h"
#include "history_window/loader/history_module_loader.h"

namespace ombrel::app {

void OpenHistoryWindow(const std::optional<std::string>& archivePath,
                       const std::string& deviceIdentity) {
  // The patient dialog is modal: a window of its own would get no input, so
  // the history window belongs to the dialog that opened it (and closes with it).
  QWidget* owner = QApplication::activeModalWidget();
  const auto& loaded = history_window::LoadHistoryModule();
  if (loaded.module == nullptr) {
    QMessageBox::warning(owner, QCoreApplication::applicationName(), loaded.error);
    return;
  }
  const QString location = QString::fromStdString(archive::ChooseArchive(archivePath).location);
  if (deviceIdentity.empty()) {
    loaded.module->openWindow(location, owner);
  } else {
    loaded.module->openWindowAt(location, deviceIdentity, std::nullopt, owner);
  }
}

}  // namespace ombrel::app
