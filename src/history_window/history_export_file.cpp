// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/history_export_file.h"

#include <QFile>
#include <QStringList>
#include <sstream>

#include "archive/measurement_archive.h"
#include "history_window/history_texts.h"
#include "history_window/report_painter.h"

namespace ombrel::history_window {
namespace {

bool WriteText(const QString& path, const std::string& text, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !file.flush()) {
    error = HistoryTexts::tr("Cannot write %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

}  // namespace

bool WriteHistoryFile(history::ExportFormat format, const QString& path,
                      const HistoryReport& report, const QDateTime& madeAt, QString& error) {
  if (format == history::ExportFormat::Pdf) return WriteHistoryPdf(path, report, madeAt, error);
  const history::PatientLabels labels{{report.deviceIdentity, report.patientLabel}};
  const auto uses = report.ListedUses();
  std::ostringstream text;
  if (format == history::ExportFormat::Csv) {
    history::WriteHistoryCsv(text, uses, labels);
  } else {
    history::WriteHistoryJson(text, uses, labels);
  }
  return WriteText(path, text.str(), error);
}

std::optional<HistoryReport> ReportFromArchive(const std::string& archivePath,
                                               const std::optional<std::string>& deviceIdentity,
                                               const std::optional<history::DateRange>& range,
                                               const history::CalendarDate& today,
                                               int splitMinute, QString& error) {
  archive::MeasurementArchive archive;
  const archive::ArchiveResult opened = archive.Open(archivePath, archive::OpenMode::ReadOnly);
  const archive::DevicesResult devices =
      opened.ok() ? archive.Devices() : archive::DevicesResult{opened, {}};
  if (!devices.result.ok()) {
    error = QString::fromStdString(devices.result.reason);
    return std::nullopt;
  }
  QStringList identities;
  const archive::ArchivedDevice* chosen = nullptr;
  for (const archive::ArchivedDevice& device : devices.devices) {
    identities << QString::fromStdString(device.identity);
    if (deviceIdentity ? device.identity == *deviceIdentity : devices.devices.size() == 1) {
      chosen = &device;
    }
  }
  if (chosen == nullptr) {
    error = deviceIdentity
                ? HistoryTexts::tr("The archive holds no device %1. It holds: %2.")
                      .arg(QString::fromStdString(*deviceIdentity), identities.join(QStringLiteral(", ")))
            : identities.isEmpty()
                ? HistoryTexts::tr("The archive holds no device yet.")
                : HistoryTexts::tr("The archive holds several devices; choose one with "
                                   "--device=ID: %1.")
                      .arg(identities.join(QStringLiteral(", ")));
    return std::nullopt;
  }
  const archive::UsesResult uses = archive.Uses({chosen->identity, std::nullopt});
  if (!uses.result.ok()) {
    error = QString::fromStdString(uses.result.reason);
    return std::nullopt;
  }
  const RangeRequest request{range ? history::RangeChoice::Custom : history::RangeChoice::All,
                             range};
  ReportSettings settings;
  settings.splitMinute = splitMinute;
  return BuildHistoryReport(chosen->identity, chosen->patientLabel, uses.uses, request, today,
                            settings);
}

bool ExportArchive(const std::string& archivePath, history::ExportFormat format,
                   const QString& outPath, const std::optional<std::string>& deviceIdentity,
                   const std::optional<history::DateRange>& range,
                   const history::CalendarDate& today, int splitMinute, QString& error) {
  if (format == history::ExportFormat::Pdf) {
    const auto report =
        ReportFromArchive(archivePath, deviceIdentity, range, today, splitMinute, error);
    return report && WriteHistoryPdf(outPath, *report, QDateTime::currentDateTime(), error);
  }
  archive::MeasurementArchive archive;
  archive::ArchiveResult result = archive.Open(archivePath, archive::OpenMode::ReadOnly);
  archive::UsesResult uses;
  if (result.ok()) {
    uses = archive.Uses({deviceIdentity, range});
    result = uses.result;
  }
  if (!result.ok()) {
    error = QString::fromStdString(result.reason);
    return false;
  }
  std::ostringstream text;
  if (format == history::ExportFormat::Csv) {
    history::WriteHistoryCsv(text, uses.uses, archive.PatientLabels());
  } else {
    history::WriteHistoryJson(text, uses.uses, archive.PatientLabels());
  }
  return WriteText(outPath, text.str(), error);
}

}  // namespace ombrel::history_window
