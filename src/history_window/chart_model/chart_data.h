// SPDX-License-Identifier: GPL-3.0-or-later
// What both history charts draw: the range's columns of per-day sums and
// each programme's threshold, with the scale steps of their axes. Built once
// per report and shared by the window, the printout and the PDF. No toolkit.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "history_window/chart_model/usage_days.h"

namespace ombrel::history_window {

struct ChartData {
  std::optional<history::DateRange> range;  // none: nothing to draw
  ColumnSpan span = ColumnSpan::Day;
  std::vector<UsageColumn> columns;
  std::array<double, 2> thresholdMinutes{};  // per programme, indexed like history::kProgrammes
  bool anyUse = false;                       // a use in the range, of either programme
  int splitMinute = 0;                       // where each column's day starts and ends

  double HighestMeanMinutes() const;
};

ChartData BuildChartData(std::span<const history::ArchivedUse> uses,
                         const std::optional<history::DateRange>& range,
                         const std::array<double, 2>& thresholdMinutes, int splitMinute);

// Ticks at 0, step, 2 step … top, with top at or above the highest value;
// steps a reader of minutes expects (5, 10, 15, 30, 60, 120 …).
struct MinuteScale {
  double step = 1;
  double top = 1;
};
MinuteScale MinuteScaleFor(double highest, int mostTicks);

// Label every stride-th column so that no more than `fitting` labels show;
// strides follow the span (a week of days, a quarter or a year of months).
long LabelStride(long columns, long fitting, ColumnSpan span);

}  // namespace ombrel::history_window
