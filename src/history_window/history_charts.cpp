// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/history_charts.h"

#include <QPainter>

#include "history_window/start_time_chart.h"
#include "history_window/usage_chart.h"

namespace ombrel::history_window {
namespace {

constexpr qreal kPageLayoutWidth = 800;
constexpr int kPageFontPixels = 13;

}  // namespace

std::shared_ptr<const ChartData> ChartDataOf(const HistoryReport& report) {
  return std::make_shared<const ChartData>(BuildChartData(
      report.uses, report.range, report.settings.thresholdMinutes, report.settings.splitMinute));
}

std::unique_ptr<ColumnChart> MakeChart(HistoryChart chart, std::shared_ptr<const ChartData> data) {
  if (chart == HistoryChart::MinutesPerDay) return std::make_unique<UsageChart>(std::move(data));
  return std::make_unique<StartTimeChart>(std::move(data));
}

void PaintChartOnPage(QPainter& painter, const QRectF& target, const ColumnChart& chart) {
  // An empty or inverted target draws nothing, and this also keeps the scale from being zero.
  if (target.width() <= 0 || target.height() <= 0) return;
  // For a 1600 px wide target the scale is 2. The chart is laid out 800 wide and target.height / 2
  // high, then scaled up.
  const qreal scale = target.width() / kPageLayoutWidth;
  QFont font = painter.font();
  // The painter's font family is kept, but the weight and size are fixed, so every page chart
  // measures alike.
  font.setBold(false);
  font.setPixelSize(kPageFontPixels);
  // The page's own transform is restored after the chart.
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(scale, scale);
  chart.Paint(painter, QRectF(0, 0, kPageLayoutWidth, target.height() / scale), {font, 1});
  painter.restore();
}

}  // namespace ombrel::history_window
