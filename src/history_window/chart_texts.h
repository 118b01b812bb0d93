// SPDX-License-Identifier: GPL-3.0-or-later
// The history charts' own texts (axes, legends, tooltips, durations), in
// their translation context ("ChartTexts"), English source texts. Dates are
// ISO 8601 whatever the language, as everywhere in the history window.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "history_window/chart_model/usage_days.h"

namespace ombrel::history_window {

class ChartTexts {
  Q_DECLARE_TR_FUNCTIONS(ChartTexts)

 public:
  // "30 min", "1 h 05 min", "< 1 min" for a use shorter than half a minute.
  static QString Duration(double minutes);
  static QString ClockTime(int minuteOfDay);  // "07:05"
  // The date axis' title: what one column holds.
  static QString ColumnAxisTitle(ColumnSpan span);
  // The minutes axis' title: per day, or the mean per day of a week or month.
  static QString MinutesAxisTitle(ColumnSpan span);
  // A column's label under the axis: "2024-03-05", or "2024-03" for a month.
  static QString ColumnLabel(const UsageColumn& column, ColumnSpan span);
  // The first line of a column's tooltip: its day, or its first and last days.
  static QString ColumnHeading(const UsageColumn& column, ColumnSpan span);
  // A column's days: "2024-03-05", or "2024-03-04 to 2024-03-10".
  static QString Period(const UsageColumn& column);
  static QString ThresholdLegend(double minutes);
  static QString ProgrammeThresholdLegend(const QString& programme, double minutes);
  // A tooltip line of the usage chart, for one programme.
  static QString MinutesLine(const QString& programme, const UsageColumn& column,
                             const ProgrammeSums& sums);
  // A tooltip line of the start-time chart, for one programme, its starts
  // counted from `splitMinute`.
  static QString StartsLine(const QString& programme, const ProgrammeSums& sums, int splitMinute);
  static QString NoRange();
  static QString NoUse();
};

}  // namespace ombrel::history_window
