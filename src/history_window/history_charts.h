// SPDX-License-Identifier: GPL-3.0-or-later
// The two charts of a report on Qt Charts: minutes per day of each programme
// with the threshold line, and the start time of each use per day. The
// window shows them in chart views; the PDF and the printout render the same
// charts into their painter.
#pragma once

#include <QDateTime>

#include "history_window/history_report.h"

class QChart;

namespace ombrel::history_window {

// Series names, for finding them: one line per programme (named by its
// title), plus the threshold.
inline constexpr char kThresholdSeriesName[] = "threshold";

// Replaces the chart's series and axes with those of `report`. X values
// are the days' midnights (local time) in milliseconds since the epoch;
// Y the minutes of use, or the start as hours since midnight.
void FillMinutesChart(QChart& chart, const HistoryReport& report);
void FillSessionTimesChart(QChart& chart, const HistoryReport& report);

// The X value of a day on both charts.
qreal DayPosition(const history::CalendarDate& date);

}  // namespace ombrel::history_window
