// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history_run.h"

#include <QApplication>
#include <QDate>
#include <cstdio>

#include "archive/archive_location.h"
#include "history_window/history_export_file.h"
#include "history_window/history_translation.h"
#include "history_window/history_window.h"

namespace ombrel::app {
namespace {

// This code is used both for a missing archive and for a failed export; success returns 0.
constexpr int kHistoryFailureExitCode = 1;

int Fail(const QString& reason) {
  std::fprintf(stderr, "ombrel: %s\n", qPrintable(reason));
  return kHistoryFailureExitCode;
}

history::CalendarDate Today() {
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}

}  // namespace

// Skips the program name and stops at "--". So "ombrel -- --export-history" does not count, while
// both the bare option and its =OUT form do.
bool AsksForHistoryExport(const QStringList& arguments) {
  for (const QString& argument : arguments.mid(1)) {
    if (argument == QStringLiteral("--")) return false;
    if (argument == QStringLiteral("--export-history") ||
        argument.startsWith(QStringLiteral("--export-history="))) {
      return true;
    }
  }
  return false;
}

void UseOffscreenWithoutDisplay() {
  // A QT_QPA_PLATFORM the environment set is left alone, even an empty one. Offscreen is chosen
  // only when DISPLAY and WAYLAND_DISPLAY are both unset or empty.
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

int RunHistory(const HistoryOptions& options) {
  history_window::InstallSystemTranslation();
  const std::string archivePath = options.archivePath.value_or(archive::DefaultArchivePath());
  // An empty path means neither --archive nor the default gave a place, so the run is refused
  // before anything opens the archive.
  if (archivePath.empty()) {
    return Fail(QStringLiteral("no archive: give --archive=FILE, or set XDG_DATA_HOME or HOME"));
  }
  if (options.exportPath) {
    QString error;
    if (!history_window::ExportArchive(archivePath, options.exportFormat,
                                       QString::fromStdString(*options.exportPath),
                                       options.deviceIdentity, options.range, Today(), error)) {
      return Fail(error);
    }
    return 0;
  }
  // Without an export, the window opens with no parent. The event loop then runs until it quits,
  // and its exit code is returned.
  history_window::OpenHistoryWindow(QString::fromStdString(archivePath), options.deviceIdentity,
                                    nullptr, options.range);
  return QApplication::exec();
}

}  // namespace ombrel::app
