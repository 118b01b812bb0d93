// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/history_export_file.h"

#include <algorithm>

#include "archive/measurement_archive.h"
#include "history/whole_file.h"

namespace ombrel::archive {
namespace {

// Devices() clears its list when it fails, so a devices table that cannot be read looks here like
// a missing device.
bool HoldsDevice(const MeasurementArchive& archive, const std::string& identity) {
  const auto devices = archive.Devices().devices;
  return std::ranges::any_of(devices,
                             [&](const auto& device) { return device.identity == identity; });
}

}  // namespace

std::string WriteHistoryExportFile(const std::string& archivePath, const HistoryExportFile& spec) {
  // A PDF is refused before the archive is even opened.
  if (spec.format == history::ExportFormat::Pdf) {
    // The report draws charts: the history module writes it (`ombrelctl history report`).
    return "a PDF is the usage report: write it with `ombrelctl history report OUT.pdf`";
  }
  MeasurementArchive archive;
  const ArchiveResult opened = archive.Open(archivePath, OpenMode::ReadOnly);
  if (!opened.ok()) return opened.reason;
  // Checked before reading, so a mistyped identity gives a clear reason rather than an empty
  // export.
  if (spec.deviceIdentity && !HoldsDevice(archive, *spec.deviceIdentity)) {
    return "the archive holds no device \"" + *spec.deviceIdentity + "\"";
  }
  const UsesResult read = archive.Uses({spec.deviceIdentity, spec.range});
  if (!read.result.ok()) return read.result.reason;
  LoansResult loans = archive.Loans();
  if (!loans.result.ok()) return loans.result.reason;
  const history::ExportContext context{std::move(loans.loans), spec.daySplitMinute};
  const auto text = history::HistoryExportText(spec.format, read.uses, context);
  // When HistoryExportText yields no text, an empty file is written in its place.
  const std::string reason = history::WriteWholeFile(spec.outPath, text.value_or(""));
  if (!reason.empty()) return "cannot write " + spec.outPath + ": " + reason;
  return {};
}

}  // namespace ombrel::archive
