// SPDX-License-Identifier: GPL-3.0-or-later
// A chart of the range's columns (days, weeks or months) drawn with
// QPainter on any device: the window's widget, the printer, the PDF. The
// base draws what both history charts share (title, frame, date axis,
// value axis with its grid, legend, the hovered column) and finds the column
// under a point; each chart draws its own series and tooltip.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

#include "history_window/chart_model/chart_data.h"

class QPainter;

namespace ombrel::history_window {

// The colour each programme is drawn in, on both charts and the legends.
QColor ProgrammeColour(history::Programme programme);

// Sizes follow the font: the window passes its own, the printed page a
// fixed one at a screen-like layout size.
struct ChartStyle {
  QFont font;  // pixel-sized, so it measures the same on every device
  qreal line = 1;
};

// Where things go in one chart drawn in `area`.
struct ChartGeometry {
  QRectF area;
  QRectF plot;  // inside the axes
  long columns = 0;
  double yTop = 1;  // the value at the plot's top edge; 0 is at its bottom

  double ColumnWidth() const { return columns > 0 ? plot.width() / static_cast<double>(columns) : 0; }
  double ColumnCentre(long column) const { return plot.left() + (static_cast<double>(column) + 0.5) * ColumnWidth(); }
  double Y(double value) const { return plot.bottom() - value / yTop * plot.height(); }
  // The x of a programme's bar or markers in a column: side by side, sleep induction left.
  double ProgrammeCentre(long column, history::Programme programme) const;
  double ProgrammeWidth() const;
};

class ColumnChart {
 public:
  explicit ColumnChart(std::shared_ptr<const ChartData> data);
  virtual ~ColumnChart() = default;
  ColumnChart(const ColumnChart&) = delete;
  ColumnChart& operator=(const ColumnChart&) = delete;

  void SetData(std::shared_ptr<const ChartData> chartData) { data_ = std::move(chartData); }
  const ChartData& data() const { return *data_; }

  ChartGeometry Geometry(const QRectF& area, const ChartStyle& style) const;
  // Draws the chart filling `area`; `highlighted` is the hovered column, -1 for none.
  void Paint(QPainter& painter, const QRectF& area, const ChartStyle& style,
             long highlighted = -1) const;
  // The column under `point`, -1 outside the plot.
  long ColumnAt(const QRectF& area, const ChartStyle& style, const QPointF& point) const;

  virtual QString Title() const = 0;
  virtual QString ValueAxisTitle() const = 0;
  QString ColumnAxisTitle() const;
  // The tooltip of a column: its date, then a line per programme.
  virtual QString ToolTip(long column) const = 0;

 protected:
  struct Tick {
    double value;
    QString label;
  };
  enum class Mark { Box, Dot, Dashes };
  struct LegendEntry {
    Mark mark;
    QColor colour;
    QString text;
    QColor second;  // dashes of two colours, for two thresholds on one line
  };

  virtual double ValueTop() const = 0;
  virtual std::vector<Tick> ValueTicks() const = 0;
  virtual std::vector<LegendEntry> Legend() const = 0;
  virtual void PaintSeries(QPainter& painter, const ChartGeometry& geometry,
                           const ChartStyle& style) const = 0;

 private:
  void PaintValueAxis(QPainter& painter, const ChartGeometry& geometry, const ChartStyle& style) const;
  void PaintColumnAxis(QPainter& painter, const ChartGeometry& geometry, const ChartStyle& style) const;
  void PaintLegend(QPainter& painter, const ChartGeometry& geometry, const ChartStyle& style) const;

  std::shared_ptr<const ChartData> data_;
};

}  // namespace ombrel::history_window
