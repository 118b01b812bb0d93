// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/report_painter.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <utility>

#include "history/whole_file.h"
#include "history_window/device_names.h"
#include "history_window/history_charts.h"
#include "history_window/history_texts.h"
#include "history_window/shown_dates.h"
#include "history_window/shown_text.h"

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
constexpr qreal kStatisticsLabelShare = 0.3;
constexpr qreal kTablePoints = 7.5;
constexpr qreal kFooterPoints = 8;
constexpr qreal kFooterLines = 2;  // the footer's line and the gap above it

// Where the next line goes on the current page; starts new pages as needed,
// each with the report's footer. A dry cursor draws nothing and starts no
// page: it counts the pages, so the real pass can say "page N of M".
class PageCursor {
 public:
  PageCursor(QPainter& painter, QPagedPaintDevice& device, QString footer, int totalPages)
      : painter_(painter), device_(device), footer_(std::move(footer)), total_(totalPages),
        width_(painter.viewport().width()) {
    SetFont(kTextPoints, false);
    height_ = painter.viewport().height() - lineHeight() * kFooterLines;
    DrawFooter();
  }

  bool dry() const { return total_ == 0; }
  int page() const { return page_; }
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

  // False when the device refused the new page.
  bool NewPage() {
    if (!dry() && !device_.newPage()) return false;
    ++page_;
    y_ = 0;
    DrawFooter();
    return true;
  }

  // Makes room for `needed` more height, on a new page when this one is full.
  bool Reserve(qreal needed) { return y_ + needed <= height_ || NewPage(); }

  // Cells of one line, each in its share of the width; on a new page when
  // this one is full (small paper cannot hold the heading and statistics).
  void Row(const QStringList& cells, const std::vector<qreal>& shares) {
    qreal x = 0;
    const qreal rowHeight = lineHeight();
    Reserve(rowHeight);
    for (int i = 0; i < cells.size() && !dry(); ++i) {
      const qreal cellWidth = width_ * shares[static_cast<std::size_t>(i)];
      // Cut to its cell with an ellipsis: past the last one is off the paper.
      const QString text = QFontMetricsF(painter_.font(), painter_.device())
                               .elidedText(cells[i], Qt::ElideRight, cellWidth);
      painter_.drawText(QRectF(x, y_, cellWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                        text);
      x += cellWidth;
    }
    y_ += rowHeight;
  }

  // Cells that wrap onto as many lines as the longest needs ("Az utolsó /
  // 365 nap"), bottom-aligned in their columns: a title or figure is never cut.
  void WrappedRow(const QStringList& cells, const std::vector<qreal>& shares) {
    constexpr int kFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignBottom;
    std::vector<qreal> widths;
    qreal textHeight = 0;
    for (int i = 0; i < cells.size(); ++i) {
      widths.push_back(width_ * shares[static_cast<std::size_t>(i)]);
      textHeight = std::max(textHeight, painter_.boundingRect(QRectF(0, 0, widths.back(), height_),
                                                              kFlags, cells[i]).height());
    }
    // The line spacing's gap stays below the last line, as in a plain row.
    const qreal gap = lineHeight() - lineHeight() / kLineSpacing;
    const qreal rowHeight = std::max(lineHeight(), textHeight + gap);
    Reserve(rowHeight);
    qreal x = 0;
    for (int i = 0; i < cells.size() && !dry(); ++i) {
      painter_.drawText(QRectF(x, y_, widths[static_cast<std::size_t>(i)], rowHeight - gap / 2),
                        kFlags, cells[i]);
      x += widths[static_cast<std::size_t>(i)];
    }
    y_ += rowHeight;
  }

  // Text that may take several lines.
  void Paragraph(const QString& text) {
    const QRectF bounds = painter_.boundingRect(QRectF(0, 0, width_, height_),
                                                Qt::TextWordWrap | Qt::AlignLeft, text);
    Reserve(bounds.height());
    if (!dry()) painter_.drawText(QRectF(0, y_, width_, bounds.height()), Qt::TextWordWrap | Qt::AlignLeft, text);
    y_ += bounds.height() + lineHeight() * (kLineSpacing - 1);
  }

  void Line(const QString& text) { Row({text}, {1.0}); }
  void Rule() {
    if (!dry()) painter_.drawLine(QPointF(0, y_), QPointF(width_, y_));
    y_ += lineHeight() / 4;
  }
  void Skip(qreal height) { y_ += height; }

 private:
  void DrawFooter() {
    if (dry()) return;
    const QFont kept = painter_.font();
    SetFont(kFooterPoints, false);
    const qreal bottom = painter_.viewport().height();
    const qreal line = QFontMetricsF(painter_.font(), painter_.device()).height();
    const QRectF area(0, bottom - line, width_, line);
    painter_.drawLine(QPointF(0, area.top() - line / 4), QPointF(width_, area.top() - line / 4));
    painter_.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, footer_);
    painter_.drawText(area, Qt::AlignRight | Qt::AlignVCenter,
                      HistoryTexts::tr("page %1 of %2").arg(page_).arg(total_));
    painter_.setFont(kept);
  }

  QPainter& painter_;
  QPagedPaintDevice& device_;
  QString footer_;
  int total_;
  int page_ = 1;
  qreal width_;
  qreal height_ = 0;
  qreal y_ = 0;
};

QString PatientText(const HistoryReport& report) {
  const QString label = ShownText(report.patientLabel);
  return label.isEmpty() ? HistoryTexts::tr("(no label)") : label;
}

// Whose report, which device and range: on every page, since pages get separated.
QString FooterText(const HistoryReport& report) {
  return QStringLiteral("%1 · %2 · %3")
      .arg(PatientText(report), ShownText(DeviceDisplayName(report.deviceIdentity)),
           HistoryTexts::RangeText(report.range));
}

void PaintHeading(PageCursor& page, const HistoryReport& report, const QDateTime& madeAt) {
  page.SetFont(kTitlePoints, true);
  page.Line(HistoryTexts::tr("Usage report"));
  page.SetFont(kTextPoints, false);
  page.Row({HistoryTexts::tr("Patient"), PatientText(report)}, {0.25, 0.75});
  page.Row({HistoryTexts::tr("Device"),
            ShownText(DeviceDisplayName(report.deviceIdentity))},
           {0.25, 0.75});
  page.Row({HistoryTexts::tr("Range"), HistoryTexts::RangeText(report.range) + QStringLiteral(", ") +
                                           HistoryTexts::DaySplitText(report.settings.splitMinute)},
           {0.25, 0.75});
  if (report.invalidLeftOut > 0) page.Row({QString(), HistoryTexts::InvalidNote(report.invalidLeftOut)}, {0.25, 0.75});
  page.Row({HistoryTexts::tr("Made"), ShownDateTime(madeAt)},
           {0.25, 0.75});
  page.Skip(page.lineHeight() / 2);
  page.SetFont(kTextPoints, true);
  page.Line(HistoryTexts::tr("Compliance"));
  page.SetFont(kTextPoints, false);
  for (history::Programme programme : history::kProgrammes) {
    page.Paragraph(HistoryTexts::ComplianceText(
        programme, report.compliance[ProgrammeIndex(programme)], report.settings.rule));
  }
  page.Skip(page.lineHeight() / 2);
}

// One table per programme: the range and the last days side by side.
void PaintStatistics(PageCursor& page, const HistoryReport& report) {
  const qreal periodShare =
      (1 - kStatisticsLabelShare) / static_cast<qreal>(std::max<std::size_t>(1, report.periods.size()));
  std::vector<qreal> shares{kStatisticsLabelShare};
  shares.resize(report.periods.size() + 1, periodShare);
  for (history::Programme programme : history::kProgrammes) {
    page.Reserve(page.lineHeight() * (kStatisticsRows + 4));  // a title may take two lines
    page.SetFont(kTextPoints, true);
    page.Line(HistoryTexts::ProgrammeWithThreshold(programme, report.ThresholdMinutes(programme)));
    QStringList titles{QString()};
    for (const PeriodFigures& period : report.periods) titles << HistoryTexts::PeriodTitle(period.lastDays);
    // Five periods side by side: smaller type, so no figure is cut on A4.
    page.SetFont(kTablePoints, true);
    page.WrappedRow(titles, shares);
    page.SetFont(kTablePoints, false);
    page.Rule();
    for (int row = 0; row < kStatisticsRows; ++row) {
      const auto statisticsRow = static_cast<StatisticsRow>(row);
      QStringList cells{HistoryTexts::RowTitle(statisticsRow)};
      for (const PeriodFigures& period : report.periods) {
        cells << HistoryTexts::Cell(statisticsRow, period.statistics[ProgrammeIndex(programme)]);
      }
      page.WrappedRow(cells, shares);
    }
    page.SetFont(kTextPoints, false);
    page.Skip(page.lineHeight() / 2);
  }
}

// Both charts draw from one fold of the uses into days.
void PaintCharts(PageCursor& page, const HistoryReport& report) {
  const qreal chartHeight = page.height() * kChartHeightShare;
  const auto data = page.dry() ? nullptr : ChartDataOf(report);
  for (HistoryChart kind : kHistoryCharts) {
    if (!page.Reserve(chartHeight)) return;
    if (!page.dry()) {
      PaintChartOnPage(page.painter(), QRectF(0, page.y(), page.width(), chartHeight),
                       *MakeChart(kind, data));
    }
    page.Skip(chartHeight);
  }
}

QStringList SessionCells(const history::ArchivedUse& use) {
  return {HistoryTexts::ProgrammeTitle(use.programme), HistoryTexts::UseDate(use),
          HistoryTexts::UseTime(use), HistoryTexts::DurationText(use.record.durationSeconds),
          use.valid() ? QString() : HistoryTexts::InvalidMark()};
}

QStringList SessionTitles() {
  QStringList titles;
  for (int column = 0; column < kSessionColumns; ++column) {
    titles << HistoryTexts::ColumnTitle(static_cast<SessionColumn>(column));
  }
  return titles;
}

bool PaintSessions(PageCursor& page, const HistoryReport& report) {
  if (!page.NewPage()) return false;
  const std::vector<qreal> shares(kSessionColumnShares.begin(), kSessionColumnShares.end());
  const auto uses = report.ListedUses();
  page.SetFont(kTitlePoints, true);
  page.Line(HistoryTexts::tr("Sessions (%1)").arg(QLocale().toString(static_cast<qulonglong>(uses.size()))));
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

// Lays out every page; a dry run (totalPages 0) only counts them.
bool PaintPages(QPainter& painter, QPagedPaintDevice& device, const HistoryReport& report,
                const QDateTime& madeAt, int totalPages, int& pages) {
  PageCursor page(painter, device, FooterText(report), totalPages);
  PaintHeading(page, report, madeAt);
  PaintStatistics(page, report);
  PaintCharts(page, report);
  const bool whole = PaintSessions(page, report);
  pages = page.page();
  return whole;
}

}  // namespace

bool PaintHistoryReport(QPagedPaintDevice& device, const HistoryReport& report,
                        const QDateTime& madeAt) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  int pages = 0;
  PaintPages(painter, device, report, madeAt, 0, pages);
  const bool whole = PaintPages(painter, device, report, madeAt, std::max(1, pages), pages);
  return painter.end() && whole;
}

bool RenderHistoryPdf(const HistoryReport& report, const QDateTime& madeAt, QByteArray& pdf) {
  pdf.clear();
  QBuffer buffer(&pdf);
  if (!buffer.open(QIODevice::WriteOnly)) return false;
  QPdfWriter writer(&buffer);
  // PDF/A-1b, fonts embedded, so a clinic can file the report for years.
  writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
  writer.setResolution(kPdfResolution);
  writer.setTitle(HistoryTexts::tr("Usage report"));
  writer.setCreator(QCoreApplication::applicationName());
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMarginMillimetres, kMarginMillimetres,
                                             kMarginMillimetres, kMarginMillimetres),
                                   QPageLayout::Millimeter));
  return PaintHistoryReport(writer, report, madeAt);
}

bool WriteHistoryPdf(const QString& path, const HistoryReport& report, const QDateTime& madeAt,
                     QString& error) {
  QByteArray pdf;
  if (!RenderHistoryPdf(report, madeAt, pdf)) {
    error = HistoryTexts::tr("Cannot write %1: the report could not be drawn.").arg(path);
    return false;
  }
  // Whole or not at all, as every export: a full disk keeps the old report.
  const std::string reason = history::WriteWholeFile(
      path.toStdString(), std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  if (!reason.empty()) {
    error = HistoryTexts::tr("Cannot write %1: %2").arg(path, QString::fromStdString(reason));
    return false;
  }
  return true;
}

}  // namespace ombrel::history_window
