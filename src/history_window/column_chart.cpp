// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/column_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "history_window/chart_texts.h"

namespace ombrel::history_window {
namespace {

// Shares of the font's height.
constexpr double kTitleLines = 1.8;
// One row of column labels, or the rotated value axis title's width.
constexpr double kLabelLines = 1.4;
constexpr double kLegendLines = 1.8;
constexpr double kGap = 0.5;
constexpr double kLegendMark = 0.8;
constexpr double kTickLength = 0.35;
// Of a column's width: the bars or markers of both programmes together.
constexpr double kGroupShare = 0.8;
// Alpha of the hovered column's band, out of 255.
constexpr int kBandAlpha = 40;

const QColor kAxisColour(90, 90, 90);
const QColor kGridColour(225, 225, 225);
const QColor kTextColour(30, 30, 30);
const QColor kNoteColour(120, 120, 120);

double LineHeight(const ChartStyle& style) { return QFontMetricsF(style.font).height(); }

}  // namespace

QColor ProgrammeColour(history::Programme programme) {
  // Sleep induction has one colour and every other programme shares the second one.
  return programme == history::Programme::SleepInduction ? QColor(0x2c, 0x5d, 0x9e)
                                                         : QColor(0xe0, 0x8a, 0x00);
}

// Each programme gets half of kGroupShare of the column: a 50 px column gives 50 × 0.8 / 2 = 20
// px.
double ChartGeometry::ProgrammeWidth() const { return ColumnWidth() * kGroupShare / 2; }

double ChartGeometry::ProgrammeCentre(long column, history::Programme programme) const {
  // The two centres sit half a programme width either side of the column's centre, so the bars
  // touch. For a 50 px column centred at 125, sleep induction is at 115 and the other programme at
  // 135.
  const double half = ProgrammeWidth() / 2;
  return ColumnCentre(column) +
         (programme == history::Programme::SleepInduction ? -half : half);
}

ColumnChart::ColumnChart(std::shared_ptr<const ChartData> data) : data_(std::move(data)) {}

QString ColumnChart::ColumnAxisTitle() const { return ChartTexts::ColumnAxisTitle(data_->span); }

ChartGeometry ColumnChart::Geometry(const QRectF& area, const ChartStyle& style) const {
  const QFontMetricsF metrics(style.font);
  const double line = metrics.height();
  // The widest tick label sets the left margin, so every value label fits left of the plot.
  double labelWidth = 0;
  for (const Tick& tick : ValueTicks()) {
    labelWidth = std::max(labelWidth, metrics.horizontalAdvance(tick.label));
  }
  ChartGeometry geometry;
  geometry.area = area;
  geometry.columns = static_cast<long>(data_->columns.size());
  // A ValueTop of 0 is raised to a tiny positive value, because Y divides by yTop.
  geometry.yTop = std::max(ValueTop(), 1e-9);
  // The left margin holds the rotated title row, the widest label and a gap. With a 16 px line and
  // 30 px labels: 22.4 + 30 + 8 = 60.4.
  const double left = line * kLabelLines + labelWidth + line * kGap;
  // The bottom margin holds two label rows (column labels, then the axis title) and the legend
  // row: 16 × (2.8 + 1.8) = 73.6 px.
  const double bottom = line * (2 * kLabelLines + kLegendLines);
  // The top keeps the title row and the right keeps one line.
  geometry.plot = area.adjusted(left, line * kTitleLines, -line, -bottom);
  if (geometry.plot.width() < 1 || geometry.plot.height() < 1) {
    geometry.plot = QRectF(area.center(), QSizeF(1, 1));  // too small to draw: nothing to hit
  }
  return geometry;
}

long ColumnChart::ColumnAt(const QRectF& area, const ChartStyle& style, const QPointF& point) const {
  const ChartGeometry geometry = Geometry(area, style);
  // With no columns ColumnWidth is 0, so the check must come before the division.
  if (geometry.columns == 0 || !geometry.plot.contains(point)) return -1;
  const auto column = static_cast<long>(std::floor((point.x() - geometry.plot.left()) /
                                                   geometry.ColumnWidth()));
  // A point on the plot's right edge floors to `columns`. With left 60, width 300 and 10 columns,
  // x = 360 gives 10, which is clamped to 9.
  return std::clamp(column, 0L, geometry.columns - 1);
}

void ColumnChart::Paint(QPainter& painter, const QRectF& area, const ChartStyle& style,
                        long highlighted) const {
  // Every return path restores, so the caller's painter state survives.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(area, Qt::white);
  painter.setFont(style.font);
  const double line = LineHeight(style);
  QFont bold = style.font;
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(kTextColour);
  // The title is drawn before the range check, so an empty chart still shows it.
  painter.drawText(QRectF(area.left(), area.top(), area.width(), line * kTitleLines),
                   Qt::AlignCenter, Title());
  painter.setFont(style.font);
  const ChartGeometry geometry = Geometry(area, style);
  // With no range or no column, a note takes the place of the axes, series and legend.
  if (!data_->range || geometry.columns == 0) {
    painter.setPen(kNoteColour);
    painter.drawText(area, Qt::AlignCenter, ChartTexts::NoRange());
    painter.restore();
    return;
  }
  // Any index outside the columns, -1 included, draws no band.
  if (highlighted >= 0 && highlighted < geometry.columns) {
    QColor band = kAxisColour;
    band.setAlpha(kBandAlpha);
    const double width = geometry.ColumnWidth();
    painter.fillRect(QRectF(geometry.plot.left() + static_cast<double>(highlighted) * width,
                            geometry.plot.top(), width, geometry.plot.height()),
                     band);
  }
  // The band goes under the grid and the series. The axis lines come after the series, so the
  // frame stays on top.
  PaintValueAxis(painter, geometry, style);
  // A nested save limits the clip to the series alone.
  painter.save();
  // Markers at the ends of the axes may stand half outside the plot.
  painter.setClipRect(geometry.plot.adjusted(-line / 2, -line / 2, line / 2, line / 2));
  PaintSeries(painter, geometry, style);
  painter.restore();
  PaintColumnAxis(painter, geometry, style);
  PaintLegend(painter, geometry, style);
  // With columns but no use, the axes and legend stay and a note is drawn over the plot.
  if (!data_->anyUse) {
    painter.setPen(kNoteColour);
    painter.drawText(geometry.plot, Qt::AlignCenter, ChartTexts::NoUse());
  }
  painter.restore();
}

void ColumnChart::PaintValueAxis(QPainter& painter, const ChartGeometry& geometry,
                                 const ChartStyle& style) const {
  const double line = LineHeight(style);
  const QRectF& plot = geometry.plot;
  for (const Tick& tick : ValueTicks()) {
    const double y = geometry.Y(tick.value);
    // Zero has no grid line, because the date axis line lies there.
    if (tick.value > 0) {
      painter.setPen(QPen(kGridColour, style.line));
      painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setPen(QPen(kAxisColour, style.line));
    painter.drawLine(QPointF(plot.left() - line * kTickLength, y), QPointF(plot.left(), y));
    painter.setPen(kTextColour);
    // The label box runs from the area's left edge to a gap before the plot. It is right-aligned
    // and centred on the tick.
    painter.drawText(QRectF(geometry.area.left(), y - line / 2,
                            plot.left() - line * kGap - geometry.area.left(), line),
                     Qt::AlignRight | Qt::AlignVCenter, tick.label);
  }
  // The axis title, turned to read upwards along the left edge; never
  // longer than the chart is high, or a short chart's title leaves its area.
  const qreal titleLength = geometry.area.height();
  painter.save();
  // After moving to the left edge's middle, rotating by -90 turns x upward. The rectangle spans
  // ±titleLength/2 around that middle, and its height reaches right into the margin.
  painter.translate(geometry.area.left(), geometry.area.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-titleLength / 2, 0, titleLength, line * kLabelLines), Qt::AlignCenter,
                   QFontMetricsF(painter.font(), painter.device())
                       .elidedText(ValueAxisTitle(), Qt::ElideRight, titleLength));
  painter.restore();
}

void ColumnChart::PaintColumnAxis(QPainter& painter, const ChartGeometry& geometry,
                                  const ChartStyle& style) const {
  const QFontMetricsF metrics(style.font);
  const double line = metrics.height();
  const QRectF& plot = geometry.plot;
  painter.setPen(QPen(kAxisColour, style.line));
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  // One label slot fits a ten-character date plus a gap on each side, whatever the span.
  const double labelWidth =
      metrics.horizontalAdvance(QStringLiteral("0000-00-00")) + line * 2 * kGap;
  // This is how many slots fit across the plot; for example 600 / 100 = 6. LabelStride then picks
  // every n-th column to label.
  const long fitting = static_cast<long>(std::floor(plot.width() / labelWidth));
  const long stride = LabelStride(geometry.columns, fitting, data_->span);
  for (long column = 0; column < geometry.columns; column += stride) {
    const double x = geometry.ColumnCentre(column);
    painter.setPen(QPen(kAxisColour, style.line));
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + line * kTickLength));
    // Kept inside the chart: the first and last labels would stick out of a narrow column.
    const double left = std::clamp(x - labelWidth / 2, geometry.area.left(),
                                   geometry.area.right() - labelWidth);
    painter.setPen(kTextColour);
    painter.drawText(QRectF(left, plot.bottom() + line * kTickLength, labelWidth, line * kLabelLines),
                     Qt::AlignCenter,
                     ChartTexts::ColumnLabel(data_->columns[static_cast<std::size_t>(column)],
                                             data_->span));
  }
  // The axis title takes the second label row, below the column labels.
  painter.drawText(QRectF(plot.left(), plot.bottom() + line * kLabelLines, plot.width(),
                          line * kLabelLines),
                   Qt::AlignCenter, ColumnAxisTitle());
}

void ColumnChart::PaintLegend(QPainter& painter, const ChartGeometry& geometry,
                              const ChartStyle& style) const {
  const QFontMetricsF metrics(style.font);
  const double line = metrics.height();
  const double mark = line * kLegendMark;
  const std::vector<LegendEntry> entries = Legend();
  double width = 0;
  for (const LegendEntry& entry : entries) {
    // Each entry takes its mark, a gap, its text and a double gap. The sum lets the row be centred
    // on the area.
    width += mark + line * kGap + metrics.horizontalAdvance(entry.text) + line * 2 * kGap;
  }
  double x = geometry.area.center().x() - width / 2;
  // The legend row starts below both label rows.
  const double top = geometry.plot.bottom() + line * 2 * kLabelLines;
  const double middle = top + line * kLegendLines / 2;
  for (const LegendEntry& entry : entries) {
    const QRectF markRect(x, middle - mark / 2, mark, mark);
    switch (entry.mark) {
      case Mark::Box:
        painter.fillRect(markRect, entry.colour);
        break;
      case Mark::Dot:
        // The dot is drawn without an outline, and the brush is reset afterwards so later shapes
        // stay unfilled.
        painter.setPen(Qt::NoPen);
        painter.setBrush(entry.colour);
        painter.drawEllipse(markRect);
        painter.setBrush(Qt::NoBrush);
        break;
      case Mark::Dashes: {
        // The mark shows two short dashes at its ends with a gap between them. An invalid second
        // colour repeats the first.
        const double third = mark / 3;
        const QColor second = entry.second.isValid() ? entry.second : entry.colour;
        painter.setPen(QPen(entry.colour, 2 * style.line));
        painter.drawLine(QPointF(x, middle), QPointF(x + third, middle));
        painter.setPen(QPen(second, 2 * style.line));
        painter.drawLine(QPointF(x + 2 * third, middle), QPointF(x + mark, middle));
        break;
      }
    }
    x += mark + line * kGap;
    const double textWidth = metrics.horizontalAdvance(entry.text);
    painter.setPen(kTextColour);
    // The text box is one pixel wider than the measured text.
    painter.drawText(QRectF(x, top, textWidth + 1, line * kLegendLines),
                     Qt::AlignLeft | Qt::AlignVCenter, entry.text);
    x += textWidth + line * 2 * kGap;
  }
}

}  // namespace ombrel::history_window
