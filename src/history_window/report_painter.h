// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report of a HistoryReport on any paged device, so the PDF and
// the printer share one drawing: the first page holds the patient label,
// the device, the range, when it was made, the statistics and both charts;
// the session list follows on its own pages, as many as it needs, each with
// the column titles again.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "history_window/history_report.h"

class QPagedPaintDevice;

namespace ombrel::history_window {

// Paints on `device`, which must not have a painter yet. False when the
// device cannot be painted on (a file that cannot be written, a printer that
// refused).
bool PaintHistoryReport(QPagedPaintDevice& device, const HistoryReport& report,
                        const QDateTime& madeAt);

// The report as an A4 PDF document; false when it could not be drawn.
bool RenderHistoryPdf(const HistoryReport& report, const QDateTime& madeAt, QByteArray& pdf);

// Writes the report as an A4 PDF at `path`, whole or not at all (the old
// file stays when it cannot); `error` says why when false.
bool WriteHistoryPdf(const QString& path, const HistoryReport& report, const QDateTime& madeAt,
                     QString& error);

}  // namespace ombrel::history_window
