// SPDX-License-Identifier: GPL-3.0-or-later
// The two charts of a report, drawn by the tool's own painter code: minutes
// of use per day of each programme with their thresholds, and the start time
// of each use. The window shows them in ChartViews; the PDF and the printout
// paint the same charts on their page.
#pragma once

#include <QRectF>
#include <memory>

#include "history_window/chart_model/chart_data.h"
#include "history_window/column_chart.h"
#include "history_window/history_report.h"

class QPainter;

namespace ombrel::history_window {

enum class HistoryChart { MinutesPerDay, StartTimes };
inline constexpr HistoryChart kHistoryCharts[] = {HistoryChart::MinutesPerDay,
                                                  HistoryChart::StartTimes};

// The report's uses folded into the charts' columns, with its thresholds and day split.
std::shared_ptr<const ChartData> ChartDataOf(const HistoryReport& report);

std::unique_ptr<ColumnChart> MakeChart(HistoryChart chart, std::shared_ptr<const ChartData> data);

// Paints `chart` into `target` on a page, laid out at a screen-like size and
// scaled, so its text and markers keep the window's proportions at any resolution.
void PaintChartOnPage(QPainter& painter, const QRectF& target, const ColumnChart& chart);

}  // namespace ombrel::history_window
