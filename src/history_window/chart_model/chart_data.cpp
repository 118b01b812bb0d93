// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/chart_model/chart_data.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>

namespace ombrel::history_window {
namespace {

// The largest fixed step, and the unit of the larger steps built from whole days.
constexpr double kMinutesPerDayStep = 1440;

}  // namespace

// The largest per-day mean over every column and programme; 0 when there are no columns, which
// MinuteScaleFor lifts to 1.
double ChartData::HighestMeanMinutes() const {
  double highest = 0;
  for (const UsageColumn& column : columns) {
    for (history::Programme programme : history::kProgrammes) {
      highest = std::max(highest, column.MeanMinutes(programme));
    }
  }
  return highest;
}

ChartData BuildChartData(std::span<const history::ArchivedUse> uses,
                         const std::optional<history::DateRange>& range,
                         const std::array<double, 2>& thresholdMinutes, int splitMinute) {
  ChartData data;
  data.range = range;
  data.splitMinute = splitMinute;
  data.thresholdMinutes = thresholdMinutes;
  // Without a range the data keeps no columns and anyUse stays false.
  if (!range) return data;
  // Chosen from the day count: 30 days give day columns, 200 give weeks.
  data.span = ColumnSpanFor(range->Days());
  data.columns = UsageColumns(UsageDays(uses, *range, splitMinute), data.span);
  for (const UsageColumn& column : data.columns) {
    // True once any column of either programme holds a session.
    for (const ProgrammeSums& sums : column.sums) data.anyUse = data.anyUse || sums.sessions > 0;
  }
  return data;
}

MinuteScale MinuteScaleFor(double highest, int mostTicks) {
  const int ticks = std::max(1, mostTicks);
  // The highest value is taken as at least 1 and shared over the ticks: highest 95 with 5 ticks
  // wants 19 per tick, so the step is 20 and the top ceil(95 / 20) × 20 = 100.
  const double wanted = std::max(highest, 1.0) / ticks;
  double step = 0;
  for (double candidate : {1.0, 2.0, 5.0, 10.0, 15.0, 20.0, 30.0, 60.0, 120.0, 180.0, 240.0,
                           360.0, 480.0, 720.0, kMinutesPerDayStep}) {
    if (candidate >= wanted) {
      step = candidate;
      break;
    }
  }
  // Beyond a day per tick (overlapping records of a faulty device): whole days.
  if (step == 0) step = std::ceil(wanted / kMinutesPerDayStep) * kMinutesPerDayStep;
  // The top is at least one step, so an all-zero chart still gets the scale 0 to 1.
  return {step, std::max(step, std::ceil(highest / step) * step)};
}

// Takes the first stride of the span's table whose label count, ceil(columns / stride), fits: 90
// day columns with 10 fitting try 90, 45 and 13 labels, then stop at 14 (7 labels); fitting is
// taken as at least 1.
long LabelStride(long columns, long fitting, ColumnSpan span) {
  const long most = std::max(1L, fitting);
  static constexpr std::array<long, 9> kDayStrides{1, 2, 7, 14, 28, 56, 91, 182, 364};
  static constexpr std::array<long, 8> kWeekStrides{1, 2, 4, 8, 13, 26, 52, 104};
  static constexpr std::array<long, 10> kMonthStrides{1, 2, 3, 6, 12, 24, 60, 120, 240, 600};
  const std::span<const long> strides = span == ColumnSpan::Week    ? std::span<const long>(kWeekStrides)
                                        : span == ColumnSpan::Month ? std::span<const long>(kMonthStrides)
                                                                    : std::span<const long>(kDayStrides);
  long stride = 1;
  for (long candidate : strides) {
    stride = candidate;
    if ((columns + candidate - 1) / candidate <= most) return stride;
  }
  while ((columns + stride - 1) / stride > most) stride *= 2;
  return stride;
}

}  // namespace ombrel::history_window
