// SPDX-License-Identifier: GPL-3.0-or-later
// The ombrel executable: reads the command line, then runs the tool on Qt.
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <optional>

#include "app/command_line.h"
#ifndef _WIN32
#include "app/core/udev_rule.h"
#endif
#include "app/display_guard.h"
#include "app/history_export_run.h"
#include "app/history_window_run.h"
#include "app/tool_run.h"
#include "archive/archive_target.h"
#include "device/hid_constants.h"
#include "translations/tool_translations.h"
#include "translations/user_language.h"
#include "platform/mingw_thread_exit.h"

namespace {

#ifdef _WIN32
// Windows lets the logged-in user open HID devices without a rule.
int PrintUdevRule() {
  std::fputs("ombrel: --print-udev-rule: udev rules are for Linux; Windows needs none\n", stderr);
  return ombrel::app::kUsageExitCode;
}
#else
int PrintUdevRule() {
  std::fputs(
      ombrel::app::UdevRuleText(ombrel::device::kOmbrelVendorId, ombrel::device::kOmbrelProductId)
          .c_str(),
      stdout);
  return ombrel::app::kExitSuccess;
}
#endif

QStringList RawArguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(QString::fromLocal8Bit(argv[i]));
  return arguments;
}

// Runs without a display: help, the udev rule and the history export. An
// export draws its PDF report's charts with widgets, so it gets an offscreen
// QApplication; it never shows a window.
int PrintText(int argc, char* argv[]) {
  const bool exports = ombrel::app::AsksForHistoryExport(RawArguments(argc, argv));
  if (exports) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::optional<QCoreApplication> textOnly;
  std::optional<QApplication> offscreen;
  if (exports) {
    offscreen.emplace(argc, argv);
  } else {
    textOnly.emplace(argc, argv);
  }
  ombrel::translations::InstallToolTranslations(ombrel::translations::UserLanguage());
  const auto outcome = ombrel::app::ParseCommandLine(QCoreApplication::arguments());
  // Read: a server password is no longer shown by ps.
  ombrel::archive::HidePasswordsInArguments(argc, argv);
  if (!outcome.options) return outcome.exitCode;
  if (outcome.options->historyExport) {
    return ombrel::app::RunHistoryExport(outcome.options->archivePath,
                                         *outcome.options->historyExport);
  }
  return outcome.options->printUdevRule ? PrintUdevRule() : 0;
}


// Qt's own event loop instead of GLib's, unless the environment chose: the
// tool wakes 100 times a second for its 10 ms timers, and GLib's prepare,
// check and dispatch passes were half of the instructions of each wake-up.
// Nothing here needs GLib's loop (no GTK dialogs; sockets, timers, D-Bus and
// the window systems all run on Qt's).
void UseQtEventLoop() {
  if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
}

}  // namespace

int main(int argc, char* argv[]) {
  ombrel::platform::AvoidThreadExitCrashes();
  if (ombrel::app::AsksForTextOnly(RawArguments(argc, argv))) return PrintText(argc, argv);
  UseQtEventLoop();
  // Fractional scale factors as they are: the window follows the screen's DPI.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  std::optional<ombrel::app::DisplayGuard> displayGuard(std::in_place);
  QApplication application(argc, argv);
  displayGuard.reset();
  // The history window and the texts of the tool's own follow the user's
  // locale; the main dialog speaks the device's language from its own tables.
  ombrel::translations::InstallToolTranslations(ombrel::translations::UserLanguage());
  // Message boxes are titled with the program file's name, as the tool always was.
  QCoreApplication::setApplicationName(
      QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
  const auto outcome = ombrel::app::ParseCommandLine(QCoreApplication::arguments());
  // Read: a server password is no longer shown by ps.
  ombrel::archive::HidePasswordsInArguments(argc, argv);
  if (!outcome.options) return outcome.exitCode;
  if (outcome.options->printUdevRule) return PrintUdevRule();
  if (outcome.options->showHistory) {
    return ombrel::app::RunHistoryWindow(outcome.options->archivePath,
                                         outcome.options->historyWindow);
  }
  return ombrel::app::RunTool(*outcome.options, QCoreApplication::applicationName());
}
