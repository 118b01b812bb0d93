// SPDX-License-Identifier: GPL-3.0-or-later
// The history charts' own texts (axes, legends, tooltips, durations), in
// their translation context ("ChartTexts"), English source texts. Dates and
// times are the installed locale's (shown_dates.h), as everywhere in the window.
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
  static QString ClockTime(int minuteOfDay);  // "07:05", "7:05 AM"
  // The date axis' title: what one column holds.
  static QString ColumnAxisTitle(ColumnSpan span);
  // The minutes axis' title: per day, or the mean per day of a week or month.
  static QString MinutesAxisTitle(ColumnSpan span);
  // A column's label under the axis: "15.03.2024", or "03.2024" for a month.
  static QString ColumnLabel(const UsageColumn& column, ColumnSpan span);
  // The first line of a column's tooltip: its day, or its first and last days.
  static QString ColumnHeading(const UsageColumn& column, ColumnSpan span);
  // A column's days: "05.03.2024", or "04.03.2024 to 10.03.2024".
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
