// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history_window_run.h"

#include <QApplication>
#include <QString>
#include <cstdio>

#include "archive/archive_location.h"
#include "history_window/history_translation.h"
#include "history_window/history_window.h"

namespace ombrel::app {

int RunHistoryWindow(const std::optional<std::string>& archivePath) {
  history_window::InstallSystemTranslation();
  const std::string path = archive::ChooseArchive(archivePath).location;
  if (path.empty()) {
    std::fputs(
        "ombrel: --history: no archive: give --archive=FILE|postgresql://URL, or set XDG_DATA_HOME "
        "or HOME\n",
        stderr);
    return 1;
  }
  // The window reports an archive it cannot read itself, and deletes itself on close.
  history_window::OpenHistoryWindow(QString::fromStdString(path));
  return QApplication::exec();
}

}  // namespace ombrel::app
