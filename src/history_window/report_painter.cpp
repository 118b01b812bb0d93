// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/report_painter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <array>

#include "history_window/history_charts.h"
#include "history_window/history_texts.h"

namespace ombrel::history_window {
namespace {

constexpr int kPdfResolution = 300;
constexpr qreal kMarginMillimetres = 15;
constexpr qreal kTitlePoints = 16;
constexpr qreal kTextPoints = 9.5;
constexpr qreal kLineSpacing = 1.45;
constexpr qreal kChartHeightShare = 0.27;  // of the page's height, for each chart
// Session list columns, as shares of the page width.
constexpr std::array<qreal, kSessionColumns> kSessionColumnShares{0.28, 0.2, 0.14, 0.14, 0.24};
constexpr qreal kStatisticsLabelShare = 0.5;

// Where the next line goes on the current page; starts new pages as needed.
class PageCursor {
 public:
  PageCursor(QPainter& painter, QPagedPaintDevice& device)
      : painter_(painter), device_(device), width_(painter.viewport().width()),
        height_(painter.viewport().height()) {
    SetFont(kTextPoints, false);
  }

  qreal width() const { return width_; }
  qreal height() const { return height_; }
  qreal y() const { return y_; }
  qreal lineHeight() const { return QFontMetricsF(painter_.font(), painter_.device()).height() * kLineSpacing; }
  QPainter& painter() { return painter_; }

  void SetFont(qreal points, bool bold) {
    QFont font = painter_.font();
    font.setPointSizeF(points);
    font.setBold(bold);
    painter_.setFont(font);
  }

  // Makes room for `needed` more height, on a new page when this one is full.
  // False when the device refused the new page.
  bool Reserve(qreal needed) {
    if (y_ + needed <= height_) return true;
    if (!device_.newPage()) return false;
    y_ = 0;
    return true;
  }

  // Cells of one line, each in its share of the width.
  void Row(const QStringList& cells, const std::vector<qreal>& shares) {
    qreal x = 0;
    const qreal rowHeight = lineHeight();
    for (int i = 0; i < cells.size(); ++i) {
      const qreal cellWidth = width_ * shares[static_cast<std::size_t>(i)];
      painter_.drawText(QRectF(x, y_, cellWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                        cells[i]);
      x += cellWidth;
    }
    y_ += rowHeight;
  }

  void Line(const QString& text) { Row({text}, {1.0}); }
  void Rule() {
    painter_.drawLine(QPointF(0, y_), QPointF(width_, y_));
    y_ += lineHeight() / 4;
  }
  void Skip(qreal height) { y_ += height; }

 private:
  QPainter& painter_;
  QPagedPaintDevice& device_;
  qreal width_;
  qreal height_;
  qreal y_ = 0;
};

void PaintHeading(PageCursor& page, const HistoryReport& report, const QDateTime& madeAt) {
  page.SetFont(kTitlePoints, true);
  page.Line(HistoryTexts::tr("Usage report"));
  page.SetFont(kTextPoints, false);
  const QString label = QString::fromStdString(report.patientLabel);
  page.Row({HistoryTexts::tr("Patient"), label.isEmpty() ? HistoryTexts::tr("(no label)") : label},
           {0.25, 0.75});
  page.Row({HistoryTexts::tr("Device"), QString::fromStdString(report.deviceIdentity)},
           {0.25, 0.75});
  page.Row({HistoryTexts::tr("Range"), HistoryTexts::RangeText(report.range)}, {0.25, 0.75});
  if (report.invalidLeftOut > 0) page.Row({QString(), HistoryTexts::InvalidNote(report.invalidLeftOut)}, {0.25, 0.75});
  page.Row({HistoryTexts::tr("Threshold"),
            HistoryTexts::tr("%1 min per day").arg(HistoryTexts::Minutes(report.thresholdMinutes))},
           {0.25, 0.75});
  page.Row({HistoryTexts::tr("Made"), madeAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"))},
           {0.25, 0.75});
  page.Skip(page.lineHeight() / 2);
}

void PaintStatistics(PageCursor& page, const HistoryReport& report) {
  const qreal programmeShare = (1 - kStatisticsLabelShare) / 2;
  const std::vector<qreal> shares{kStatisticsLabelShare, programmeShare, programmeShare};
  page.SetFont(kTextPoints, true);
  QStringList titles{HistoryTexts::tr("Statistics")};
  for (history::Programme programme : history::kProgrammes) {
    titles << HistoryTexts::ProgrammeTitle(programme);
  }
  page.Row(titles, shares);
  page.SetFont(kTextPoints, false);
  page.Rule();
  for (int row = 0; row < kStatisticsRows; ++row) {
    const auto statisticsRow = static_cast<StatisticsRow>(row);
    QStringList cells{HistoryTexts::RowTitle(statisticsRow, report.thresholdMinutes)};
    for (const auto& statistics : report.statistics) {
      cells << HistoryTexts::Cell(statisticsRow, statistics);
    }
    page.Row(cells, shares);
  }
  page.Skip(page.lineHeight() / 2);
}

// Both charts draw from one fold of the uses into days.
void PaintCharts(PageCursor& page, const HistoryReport& report) {
  const qreal chartHeight = page.height() * kChartHeightShare;
  const auto data = ChartDataOf(report);
  for (HistoryChart kind : kHistoryCharts) {
    if (!page.Reserve(chartHeight)) return;
    PaintChartOnPage(page.painter(), QRectF(0, page.y(), page.width(), chartHeight),
                     *MakeChart(kind, data));
    page.Skip(chartHeight);
  }
}

QStringList SessionCells(const history::ArchivedUse& use) {
  const auto start = use.Start();
  const QString date = start ? HistoryTexts::IsoDate(start->date)
                             : QString::fromStdString(
                                   history::RawDateText(use.record, use.clockCentury));
  return {HistoryTexts::ProgrammeTitle(use.programme), date,
          QString::fromStdString(history::RawTimeText(use.record)),
          HistoryTexts::DurationText(use.record.durationSeconds),
          start ? QString() : HistoryTexts::InvalidMark()};
}

QStringList SessionTitles() {
  QStringList titles;
  for (int column = 0; column < kSessionColumns; ++column) {
    titles << HistoryTexts::ColumnTitle(static_cast<SessionColumn>(column));
  }
  return titles;
}

bool PaintSessions(PageCursor& page, QPagedPaintDevice& device, const HistoryReport& report) {
  if (!device.newPage()) return false;
  const std::vector<qreal> shares(kSessionColumnShares.begin(), kSessionColumnShares.end());
  const auto uses = report.ListedUses();
  page.SetFont(kTitlePoints, true);
  page.Line(HistoryTexts::tr("Sessions (%1)").arg(uses.size()));
  std::size_t next = 0;
  do {
    page.SetFont(kTextPoints, true);
    page.Row(SessionTitles(), shares);
    page.SetFont(kTextPoints, false);
    page.Rule();
    while (next < uses.size() && page.y() + page.lineHeight() <= page.height()) {
      page.Row(SessionCells(uses[next]), shares);
      ++next;
    }
  } while (next < uses.size() && page.Reserve(page.height()));
  return next == uses.size();
}

}  // namespace

bool PaintHistoryReport(QPagedPaintDevice& device, const HistoryReport& report,
                        const QDateTime& madeAt) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  PageCursor page(painter, device);
  PaintHeading(page, report, madeAt);
  PaintStatistics(page, report);
  PaintCharts(page, report);
  PageCursor sessions(painter, device);
  const bool whole = PaintSessions(sessions, device, report);
  return painter.end() && whole;
}

bool WriteHistoryPdf(const QString& path, const HistoryReport& report, const QDateTime& madeAt,
                     QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    error = HistoryTexts::tr("Cannot write %1: %2").arg(path, file.errorString());
    return false;
  }
  QPdfWriter writer(&file);
  writer.setResolution(kPdfResolution);
  writer.setTitle(HistoryTexts::tr("Usage report"));
  writer.setCreator(QCoreApplication::applicationName());
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMarginMillimetres, kMarginMillimetres,
                                             kMarginMillimetres, kMarginMillimetres),
                                   QPageLayout::Millimeter));
  if (!PaintHistoryReport(writer, report, madeAt)) {
    error = HistoryTexts::tr("Cannot write %1: the report could not be drawn.").arg(path);
    return false;
  }
  file.close();
  if (file.error() != QFileDevice::NoError) {
    error = HistoryTexts::tr("Cannot write %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

}  // namespace ombrel::history_window
