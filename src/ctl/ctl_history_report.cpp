// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/ctl_history_report.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>

#include "archive/archive_target.h"
#include "ctl/exit_codes.h"
#include "history/history_export.h"

namespace ombrel::archive {
namespace {

int Failed(std::ostream& err, int code, const std::string& error) {
  err << "ombrelctl: " << error << "\n";
  return code;
}

}  // namespace

std::string ReportProgram(const std::string& toolPath) {
  const QString tool = QString::fromStdString(toolPath);
  QString found;
  if (tool.contains('/') || tool.contains('\\')) {
    // Installed or built side by side: only the folder ombrelctl came from.
    found = QStandardPaths::findExecutable("ombrel", {QFileInfo(tool).absolutePath()});
  } else {
    found = QStandardPaths::findExecutable("ombrel");
  }
  return found.toStdString();
}

int RunCtlHistoryReport(const ctl::CtlArguments& arguments, const std::string& archivePath,
                        const std::string& toolPath, std::ostream& err) {
  if (arguments.words.size() != 3) {
    return Failed(err, ctl::kExitUsageError, "history report takes one file: OUT.pdf");
  }
  const std::string& outPath = arguments.words[2];
  if (history::ExportFormatOf(outPath) != history::ExportFormat::Pdf) {
    return Failed(err, ctl::kExitUsageError, "the report file must end in .pdf");
  }
  const std::string program = ReportProgram(toolPath);
  if (program.empty()) {
    return Failed(err, ctl::kExitDeviceError,
                  "the PDF report is written by ombrel, which is not installed beside ombrelctl");
  }
  // A password on a command line is readable by every user of the machine:
  // ombrel gets the server without it and the password as libpq's variable.
  std::string archive = archivePath;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (IsServerUrl(archivePath)) {
    const ServerAddressResult server = ParseServerUrl(archivePath);
    if (!server.address) return Failed(err, ctl::kExitUsageError, server.error);
    if (server.address->password) {
      environment.insert("PGPASSWORD", QString::fromStdString(*server.address->password));
    }
    archive = UrlWithoutPassword(*server.address);
  }
  // Each value is one argument of its own: no shell sees the file names.
  QStringList options{QString::fromStdString("--archive=" + archive),
                      QString::fromStdString("--export-history=" + outPath)};
  if (arguments.device) options << QString::fromStdString("--device=" + *arguments.device);
  QProcess ombrel;
  ombrel.setProcessEnvironment(environment);
  ombrel.setProcessChannelMode(QProcess::ForwardedChannels);
  ombrel.start(QString::fromStdString(program), options);
  if (!ombrel.waitForStarted()) {
    return Failed(err, ctl::kExitDeviceError,
                  "cannot start " + program + ": " + ombrel.errorString().toStdString());
  }
  ombrel.waitForFinished(-1);
  if (ombrel.exitStatus() != QProcess::NormalExit) {
    return Failed(err, ctl::kExitDeviceError, program + " stopped before writing the report");
  }
  // ombrel has said why on stderr.
  return ombrel.exitCode() == 0 ? ctl::kExitSuccess : ctl::kExitDeviceError;
}

}  // namespace ombrel::archive
