// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history_export_run.h"

#include <QDate>
#include <QString>
#include <cstdio>

#include "archive/archive_location.h"
#include "archive/history_export_file.h"
#include "history_window/loader/history_module_loader.h"

namespace ombrel::app {
namespace {

int Fail(const std::string& reason) {
  std::fprintf(stderr, "ombrel: --export-history: %s\n", reason.c_str());
  return kExportFailedExitCode;
}

// The report as the history window prints it: statistics, both charts and the
// session list, for one device (the only one, or --device).
int WritePdfReport(const std::string& archivePath, const HistoryExportRequest& request) {
  const auto& loaded = history_window::LoadHistoryModule();
  if (loaded.module == nullptr) return Fail(loaded.error.toStdString());
  const QDate today = QDate::currentDate();
  QString error;
  if (!loaded.module->writeReport(archivePath, QString::fromStdString(request.outPath),
                                   request.deviceIdentity, request.Range(),
                                   {today.year(), today.month(), today.day()}, request.splitMinute,
                                   error)) {
    return Fail(error.toStdString());
  }
  return kExitSuccess;
}

}  // namespace

int RunHistoryExport(const std::optional<std::string>& archivePath,
                     const HistoryExportRequest& request) {
  // A server or a file, as --archive says; the default file without it.
  const std::string path = archive::ChooseArchive(archivePath).location;
  if (request.format == history::ExportFormat::Pdf) return WritePdfReport(path, request);
  const std::string error = archive::WriteHistoryExportFile(
      path, {request.format, request.outPath, request.deviceIdentity, request.Range(),
             request.splitMinute});
  return error.empty() ? 0 : Fail(error);
}

}  // namespace ombrel::app
