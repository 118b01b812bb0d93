// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history_export_run.h"

#include <QDate>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "archive/archive_location.h"
#include "archive/measurement_archive.h"
#include "history_window/history_export_file.h"
#include "history_window/history_translation.h"

namespace ombrel::app {
namespace {

int Fail(const std::string& reason) {
  std::fprintf(stderr, "ombrel: --export-history: %s\n", reason.c_str());
  return kExportFailedExitCode;
}

// The export's bytes, or none with `error` set for a format not written here.
std::optional<std::string> Render(history::ExportFormat format,
                                  const std::vector<history::ArchivedUse>& uses,
                                  const history::PatientLabels& labels, std::string& error) {
  std::ostringstream out;
  switch (format) {
    case history::ExportFormat::Csv:
      history::WriteHistoryCsv(out, uses, labels);
      return out.str();
    case history::ExportFormat::Json:
      history::WriteHistoryJson(out, uses, labels);
      return out.str();
    case history::ExportFormat::Pdf:
      // Drawn by the history window's report code, before the archive is read here.
      error = "a PDF report is written by the history window's report code";
      return std::nullopt;
  }
  error = "unknown format";
  return std::nullopt;
}

bool HoldsDevice(const archive::MeasurementArchive& archive, const std::string& identity) {
  const auto devices = archive.Devices().devices;
  return std::ranges::any_of(devices,
                             [&](const auto& device) { return device.identity == identity; });
}

// The report as the history window prints it: statistics, both charts and the
// session list, for one device (the only one, or --device).
int WritePdfReport(const std::optional<std::string>& archivePath,
                   const HistoryExportRequest& request) {
  history_window::InstallSystemTranslation();
  const QDate today = QDate::currentDate();
  QString error;
  if (!history_window::ExportArchive(archivePath.value_or(archive::DefaultArchivePath()),
                                     history::ExportFormat::Pdf,
                                     QString::fromStdString(request.outPath),
                                     request.deviceIdentity, request.Range(),
                                     {today.year(), today.month(), today.day()}, error)) {
    return Fail(error.toStdString());
  }
  return 0;
}

}  // namespace

int RunHistoryExport(const std::optional<std::string>& archivePath,
                     const HistoryExportRequest& request) {
  if (request.format == history::ExportFormat::Pdf) return WritePdfReport(archivePath, request);
  archive::MeasurementArchive archive;
  const archive::ArchiveResult opened = archive.Open(
      archivePath.value_or(archive::DefaultArchivePath()), archive::OpenMode::ReadOnly);
  if (!opened.ok()) return Fail(opened.reason);
  if (request.deviceIdentity && !HoldsDevice(archive, *request.deviceIdentity)) {
    return Fail("the archive holds no device \"" + *request.deviceIdentity + "\"");
  }
  const archive::UsesResult read = archive.Uses({request.deviceIdentity, request.Range()});
  if (!read.result.ok()) return Fail(read.result.reason);
  std::string error;
  const auto bytes = Render(request.format, read.uses, archive.PatientLabels(), error);
  if (!bytes) return Fail(error);
  // Written beside the target and renamed over it: never a half-written export.
  QSaveFile file(QString::fromStdString(request.outPath));
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(bytes->data(), static_cast<qint64>(bytes->size())) !=
          static_cast<qint64>(bytes->size()) ||
      !file.commit()) {
    return Fail("cannot write " + request.outPath + ": " + file.errorString().toStdString());
  }
  return 0;
}

}  // namespace ombrel::app
