// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history_export_run.h"

#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "archive/archive_location.h"
#include "archive/measurement_archive.h"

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
      // The PDF report comes with the history window, which draws its charts.
      error = "PDF reports are not supported yet; use .csv or .json";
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

}  // namespace

int RunHistoryExport(const std::optional<std::string>& archivePath,
                     const HistoryExportRequest& request) {
  archive::MeasurementArchive archive;
  const archive::ArchiveResult opened = archive.Open(
      archive::ChooseArchive(archivePath).location, archive::OpenMode::ReadOnly);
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
