// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/chart_texts.h"

#include <QLocale>
#include <cmath>

#include "history_window/history_texts.h"
#include "history_window/shown_dates.h"

namespace ombrel::history_window {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr double kShortestShown = 0.5;  // a shorter use still shows as "< 1 min", not "0 min"

}  // namespace

QString ChartTexts::Duration(double minutes) {
  // Any use above 0 but under half a minute shows as under one, not as zero.
  if (minutes > 0 && minutes < kShortestShown) return tr("< 1 min");
  // Negative values count as 0, and the rest round to the nearest minute.
  const auto whole = static_cast<long long>(std::llround(std::max(0.0, minutes)));
  if (whole < kMinutesPerHour) return tr("%1 min").arg(whole);
  // 65 minutes show as "1 h 05 min": the hours go through the locale, the minutes are padded to
  // two digits.
  return tr("%1 h %2 min")
      .arg(QLocale().toString(whole / kMinutesPerHour))
      .arg(whole % kMinutesPerHour, 2, 10, QLatin1Char('0'));
}

QString ChartTexts::ClockTime(int minuteOfDay) {
  // Splits a minute of the day into hour and minute: 1325 gives 22 and 5.
  return ShownClockTime(minuteOfDay / kMinutesPerHour, minuteOfDay % kMinutesPerHour);
}

QString ChartTexts::ColumnAxisTitle(ColumnSpan span) {
  switch (span) {
    case ColumnSpan::Day:
      return tr("Day");
    case ColumnSpan::Week:
      return tr("Week (Monday to Sunday)");
    case ColumnSpan::Month:
      return tr("Month");
  }
  return {};
}

QString ChartTexts::MinutesAxisTitle(ColumnSpan span) {
  switch (span) {
    case ColumnSpan::Day:
      return tr("Minutes per day");
    case ColumnSpan::Week:
      // Week and month columns draw a mean per day (UsageColumn::MeanMinutes), so their titles say
      // so.
      return tr("Minutes per day, weekly mean");
    case ColumnSpan::Month:
      return tr("Minutes per day, monthly mean");
  }
  return {};
}

QString ChartTexts::ColumnLabel(const UsageColumn& column, ColumnSpan span) {
  if (span == ColumnSpan::Month) {
    // A month column is named by its first day's year and month.
    return ShownMonth(column.first.year, column.first.month);
  }
  return ShownDate(column.first);
}

QString ChartTexts::ColumnHeading(const UsageColumn& column, ColumnSpan span) {
  // A one-day column needs only its date; longer ones show both ends and say their value is a
  // per-day mean.
  if (span == ColumnSpan::Day) return ShownDate(column.first);
  return tr("%1 to %2, mean per day")
      .arg(ShownDate(column.first), ShownDate(column.last));
}

QString ChartTexts::Period(const UsageColumn& column) {
  // Columns of one day or fewer show a single date.
  if (column.days <= 1) return ShownDate(column.first);
  return tr("%1 to %2").arg(ShownDate(column.first), ShownDate(column.last));
}

QString ChartTexts::ThresholdLegend(double minutes) {
  return tr("Threshold: %1").arg(Duration(minutes));
}

QString ChartTexts::ProgrammeThresholdLegend(const QString& programme, double minutes) {
  return tr("Threshold of %1: %2").arg(programme, Duration(minutes));
}

QString ChartTexts::MinutesLine(const QString& programme, const UsageColumn& column,
                                const ProgrammeSums& sums) {
  // The same per-day mean as UsageColumn::MeanMinutes: 210 minutes over 7 days used on 3 give "30
  // min, used on 3 of 7 days".
  const double mean = column.days > 0 ? sums.minutes / static_cast<double>(column.days) : 0;
  if (column.days <= 1) return tr("%1: %2").arg(programme, Duration(mean));
  return tr("%1: %2, used on %3 of %4 days")
      .arg(programme, Duration(mean), QLocale().toString(sums.daysUsed),
           QLocale().toString(static_cast<qlonglong>(column.days)));
}

QString ChartTexts::StartsLine(const QString& programme, const ProgrammeSums& sums,
                               int splitMinute) {
  // Starts are kept in minutes after the split; ClockMinute turns them back into a clock time.
  const QString first = ClockTime(history::ClockMinute(sums.firstStart, splitMinute));
  if (sums.sessions == 0) return tr("%1: no use").arg(programme);
  if (sums.sessions == 1) return tr("%1: started at %2").arg(programme, first);
  // %n picks the plural form for the number of sessions.
  return tr("%1: %n starts, from %2 to %3", nullptr, sums.sessions)
      .arg(programme, first, ClockTime(history::ClockMinute(sums.lastStart, splitMinute)));
}

QString ChartTexts::NoRange() { return tr("No range to show"); }

QString ChartTexts::NoUse() { return tr("No use in this range"); }

}  // namespace ombrel::history_window
