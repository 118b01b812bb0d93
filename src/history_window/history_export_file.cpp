// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/history_export_file.h"

#include <QStringList>

#include "archive/measurement_archive.h"
#include "history/whole_file.h"
#include "history_window/history_texts.h"
#include "history_window/report_painter.h"
#include "history_window/shown_text.h"

namespace ombrel::history_window {

bool WriteHistoryFile(history::ExportFormat format, const QString& path,
                      const HistoryReport& report, const QDateTime& madeAt, QString& error) {
  // PDF takes the printed report's path, and every other format is written as text.
  if (format == history::ExportFormat::Pdf) return WriteHistoryPdf(path, report, madeAt, error);
  // A device never lent still exports the label shown for it.
  history::LoanBook loans = report.loans.LoansOf(report.deviceIdentity).empty()
                                ? history::LoansOfLabels({{report.deviceIdentity, report.patientLabel}})
                                : report.loans;
  // The export pairs the loans with the day split the report uses.
  const history::ExportContext context{std::move(loans), report.settings.splitMinute};
  const auto text = history::HistoryExportText(format, report.ListedUses(), context);
  const std::string reason = history::WriteWholeFile(path.toStdString(), text.value_or(""));
  // A non-empty reason means nothing was written, and it is passed on in the message.
  if (!reason.empty()) {
    error = HistoryTexts::tr("Cannot write %1: %2").arg(path, QString::fromStdString(reason));
    return false;
  }
  return true;
}

std::optional<HistoryReport> ReportFromArchive(const std::string& archivePath,
                                               const std::optional<std::string>& deviceIdentity,
                                               const std::optional<history::DateRange>& range,
                                               const history::CalendarDate& today,
                                               int splitMinute, QString& error) {
  archive::MeasurementArchive archive;
  const archive::ArchiveResult opened = archive.Open(archivePath, archive::OpenMode::ReadOnly);
  // A failed open stands in as the devices result, so one check covers both steps.
  const archive::DevicesResult devices =
      opened.ok() ? archive.Devices() : archive::DevicesResult{opened, {}};
  if (!devices.result.ok()) {
    error = QString::fromStdString(devices.result.reason);
    return std::nullopt;
  }
  QStringList identities;
  const archive::ArchivedDevice* chosen = nullptr;
  for (const archive::ArchivedDevice& device : devices.devices) {
    // Every identity is collected for the error message.
    identities << ShownIdentity(device.identity);
    // An asked-for identity must match exactly. Without one, a device is chosen only when the
    // archive holds exactly one.
    if (deviceIdentity ? device.identity == *deviceIdentity : devices.devices.size() == 1) {
      chosen = &device;
    }
  }
  if (chosen == nullptr) {
    // There are three cases: the named device is missing (the others are listed), the archive is
    // empty, or it holds several devices with none asked for.
    error = deviceIdentity
                ? HistoryTexts::tr("The archive holds no device %1. It holds: %2.")
                      .arg(ShownIdentity(*deviceIdentity), identities.join(QStringLiteral(", ")))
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
  // A given range is a Custom choice, and no range covers all uses.
  const RangeRequest request{range ? history::RangeChoice::Custom : history::RangeChoice::All,
                             range};
  // A failure reading the loans stops the report, as a failure reading the uses does.
  archive::LoansResult loans = archive.Loans();
  if (!loans.result.ok()) {
    error = QString::fromStdString(loans.result.reason);
    return std::nullopt;
  }
  ReportSettings settings;
  settings.splitMinute = splitMinute;
  HistoryReport report = BuildHistoryReport(chosen->identity, chosen->patientLabel, uses.uses,
                                            request, today, settings);
  // The loans are attached after the report is built from the uses.
  AttachLoans(report, std::move(loans.loans));
  return report;
}

bool WriteArchiveReport(const std::string& archivePath, const QString& outPath,
                        const std::optional<std::string>& deviceIdentity,
                        const std::optional<history::DateRange>& range,
                        const history::CalendarDate& today, int splitMinute, QString& error) {
  const auto report =
      ReportFromArchive(archivePath, deviceIdentity, range, today, splitMinute, error);
  // The PDF is written only when the report was built; otherwise `error` is already set. Its time
  // is the current one.
  return report && WriteHistoryPdf(outPath, *report, QDateTime::currentDateTime(), error);
}

}  // namespace ombrel::history_window
