// SPDX-License-Identifier: GPL-3.0-or-later
// Minutes of use per column as bars, one per programme side by side, with
// each programme's threshold as a dashed line across the chart. A column of
// several days shows their mean per day, so the threshold still applies.
#pragma once

#include "history_window/column_chart.h"

namespace ombrel::history_window {

class UsageChart : public ColumnChart {
 public:
  using ColumnChart::ColumnChart;

  QString Title() const override;
  QString ValueAxisTitle() const override;
  QString ToolTip(long column) const override;

 protected:
  double ValueTop() const override;
  std::vector<Tick> ValueTicks() const override;
  std::vector<LegendEntry> Legend() const override;
  void PaintSeries(QPainter& painter, const ChartGeometry& geometry,
                   const ChartStyle& style) const override;

 private:
  MinuteScale Scale() const;
};

}  // namespace ombrel::history_window
