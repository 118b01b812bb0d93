// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tool_run.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <memory>

#include "app/control_server.h"
#include "app/history_hook.h"
#include "archive/archive_location.h"
#include "archive/archive_writer.h"
#include "archive/patient_archive_writer.h"
#include "app/core/control_executor.h"
#include "app/device_stack.h"
#include "app/qt_control_host.h"
#include "app/startup_watch.h"
#include "application/application.h"
#include "ui/qt/qt_window_system.h"

namespace ombrel::app {
namespace {

constexpr int kStartFailureExitCode = 1;

// The installed tool's data directory, found from the executable's own
// place (<prefix>/bin/../share/ombrel), so a start from any folder finds it.
std::string InstalledDataDirectory() {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QStringLiteral(OMBREL_DATA_FROM_BINDIR))
      .toStdString();
}

int StartFailure(const std::string& error) {
  std::fprintf(stderr, "ombrel: %s\n", error.c_str());
  return kStartFailureExitCode;
}

}  // namespace

int RunTool(const LaunchOptions& options, const QString& applicationName) {
  std::string error;
  // Before anything shows: a control path that cannot be served ends the run.
  std::unique_ptr<ControlEndpoint> listener;
  if (options.controlPath) {
    listener = ListenForControl(*options.controlPath, &error);
    if (!listener) return StartFailure(error);
  }
  std::unique_ptr<DeviceStack> devices = DeviceStack::Create(options, &error);
  if (!devices) return StartFailure(error);

  // Stores the patient dialog's lists on its own thread; a path that cannot
  // be used is reported by the dialog, never here. A server keeps the
  // default file for what it cannot take now, and gets it back at connection.
  const archive::ArchiveChoice archiveChoice = archive::ChooseArchive(options.archivePath);
  archive::ArchiveOptions archiveOptions;
  archiveOptions.fallbackPath = archiveChoice.fallbackPath;
  archive::ArchiveWriter archiveWriter(archiveChoice.location, archiveOptions);
  archive::PatientArchiveWriter patientArchive(archiveWriter);

  ui::qt::QtWindowSystem windows;
  windows.SetApplicationName(applicationName.toStdString());
  // Declared after the window system, the devices and the archive, so the
  // dialogs are gone before what they use.
  CHID_OmbrelApp app(windows);
  app.testDialog.installedDataDirectory = InstalledDataDirectory();
  app.patientDialog.archive = &patientArchive;
  app.patientDialog.openHistory = [&options](const std::string& deviceIdentity) {
    OpenHistoryWindow(options.archivePath, deviceIdentity);
  };
  QtControlHost host(windows);
  ControlExecutor executor(app, devices->virtualLibrary(), host);
  std::unique_ptr<ControlServer> server;
  if (listener) {
    server = std::make_unique<ControlServer>(
        std::move(listener),
        [&executor](const ReceivedLine& line) { return executor.Execute(line); });
  }
  StartupWatch startup(options, app, host);
  // Returns once the main dialog has ended.
  app.InitInstance({windows, devices->library(), devices->deviceEvents()});
  return 0;
}

}  // namespace ombrel::app
