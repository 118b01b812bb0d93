// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/history_export_file.h"

#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <sstream>

#include "archive/measurement_archive.h"

namespace ombrel::archive {
namespace {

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

bool HoldsDevice(const MeasurementArchive& archive, const std::string& identity) {
  const auto devices = archive.Devices().devices;
  return std::ranges::any_of(devices,
                             [&](const auto& device) { return device.identity == identity; });
}

}  // namespace

std::string WriteHistoryExportFile(const std::string& archivePath, const HistoryExportFile& spec) {
  MeasurementArchive archive;
  const ArchiveResult opened = archive.Open(archivePath, OpenMode::ReadOnly);
  if (!opened.ok()) return opened.reason;
  if (spec.deviceIdentity && !HoldsDevice(archive, *spec.deviceIdentity)) {
    return "the archive holds no device \"" + *spec.deviceIdentity + "\"";
  }
  const UsesResult read = archive.Uses({spec.deviceIdentity, spec.range});
  if (!read.result.ok()) return read.result.reason;
  std::string error;
  const auto bytes = Render(spec.format, read.uses, archive.PatientLabels(), error);
  if (!bytes) return error;
  // Written beside the target and renamed over it: never a half-written export.
  QSaveFile file(QString::fromStdString(spec.outPath));
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(bytes->data(), static_cast<qint64>(bytes->size())) !=
          static_cast<qint64>(bytes->size()) ||
      !file.commit()) {
    return "cannot write " + spec.outPath + ": " + file.errorString().toStdString();
  }
  return {};
}

}  // namespace ombrel::archive
