// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history_window_run.h"

#include <QApplication>
#include <QString>
#include <cstdio>

#include "app/exit_codes.h"
#include "archive/archive_location.h"
#include "history_window/loader/history_module_loader.h"

namespace ombrel::app {

int RunHistoryWindow(const std::optional<std::string>& archivePath,
                     const HistoryWindowRequest& where) {
  // The module is loaded before an archive is chosen, so a missing module is reported even when
  // there is no archive.
  const auto& loaded = history_window::LoadHistoryModule();
  if (loaded.module == nullptr) {
    std::fprintf(stderr, "ombrel: --history: %s\n", loaded.error.toLocal8Bit().constData());
    return kExitStartFailure;
  }
  const std::string path = archive::ChooseArchive(archivePath).location;
  // ChooseArchive gives a server or a file location. An empty location means neither --archive nor
  // the platform's default gave one.
  if (path.empty()) {
#ifdef _WIN32
    std::fputs("ombrel: --history: no archive: give --archive=FILE|postgresql://URL, or set APPDATA\n",
               stderr);
#else
    std::fputs(
        "ombrel: --history: no archive: give --archive=FILE|postgresql://URL, or set XDG_DATA_HOME "
        "or HOME\n",
        stderr);
#endif
    return kExitStartFailure;
  }
  // The window reports an archive it cannot read itself, and deletes itself on close.
  loaded.module->openWindowAt(QString::fromStdString(path), where.deviceIdentity, where.range,
                              nullptr);
  // The window has no parent, so the run ends with the event loop's exit code once the window is
  // closed.
  return QApplication::exec();
}

}  // namespace ombrel::app
