// SPDX-License-Identifier: GPL-3.0-or-later
// The start time of each use: a marker per start at its column and hour of
// the day, one programme beside the other. Starts that fall in the same
// five minutes of a column share a marker; markers that touch are one stroke.
#pragma once

#include "history_window/column_chart.h"

namespace ombrel::history_window {

class StartTimeChart : public ColumnChart {
 public:
  using ColumnChart::ColumnChart;

  QString Title() const override;
  QString ValueAxisTitle() const override;
  QString ToolTip(long column) const override;

  // Where a start is drawn, in hours on the value axis: the middle of its five minutes.
  static double SlotHours(int slot);

 protected:
  double ValueTop() const override;
  std::vector<Tick> ValueTicks() const override;
  std::vector<LegendEntry> Legend() const override;
  void PaintSeries(QPainter& painter, const ChartGeometry& geometry,
                   const ChartStyle& style) const override;
};

}  // namespace ombrel::history_window
