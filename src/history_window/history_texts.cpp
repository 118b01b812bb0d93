// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/history_texts.h"

#include <QLocale>

namespace ombrel::history_window {
namespace {

constexpr int kSecondsPerMinute = 60;

QString Number(long value) { return QLocale().toString(static_cast<qlonglong>(value)); }

QString OptionalStart(const std::optional<history::UseStart>& start) {
  return start ? HistoryTexts::StartText(*start) : QStringLiteral("–");
}

}  // namespace

QString HistoryTexts::ProgrammeTitle(history::Programme programme) {
  return programme == history::Programme::SleepInduction ? tr("Sleep induction")
                                                         : tr("Light therapy");
}

QString HistoryTexts::RowTitle(StatisticsRow row, double thresholdMinutes) {
  switch (row) {
    case StatisticsRow::DaysWithUse:
      return tr("Days with use");
    case StatisticsRow::DaysAtThreshold:
      return tr("Days at or above %1 min").arg(Minutes(thresholdMinutes));
    case StatisticsRow::Sessions:
      return tr("Sessions");
    case StatisticsRow::MeanMinutes:
      return tr("Mean minutes per day used");
    case StatisticsRow::MedianMinutes:
      return tr("Median minutes per day used");
    case StatisticsRow::LongestGap:
      return tr("Longest stretch without use (days)");
    case StatisticsRow::FirstUse:
      return tr("First use");
    case StatisticsRow::LastUse:
      return tr("Last use");
    case StatisticsRow::InvalidLeftOut:
      return tr("Invalid records left out");
  }
  return {};
}

QString HistoryTexts::Cell(StatisticsRow row, const history::ProgrammeStatistics& statistics) {
  switch (row) {
    case StatisticsRow::DaysWithUse:
      return tr("%1 of %2").arg(Number(statistics.daysWithUse), Number(statistics.daysInRange));
    case StatisticsRow::DaysAtThreshold:
      return tr("%1 % (%2 days)")
          .arg(QLocale().toString(statistics.percentDaysAtThreshold, 'f', 1),
               Number(statistics.daysAtThreshold));
    case StatisticsRow::Sessions:
      return Number(statistics.sessions);
    case StatisticsRow::MeanMinutes:
      return Minutes(statistics.meanMinutesPerDayUsed);
    case StatisticsRow::MedianMinutes:
      return Minutes(statistics.medianMinutesPerDayUsed);
    case StatisticsRow::LongestGap:
      return Number(statistics.longestStretchWithoutUse);
    case StatisticsRow::FirstUse:
      return OptionalStart(statistics.firstUse);
    case StatisticsRow::LastUse:
      return OptionalStart(statistics.lastUse);
    case StatisticsRow::InvalidLeftOut:
      return Number(statistics.invalidLeftOut);
  }
  return {};
}

QString HistoryTexts::ColumnTitle(SessionColumn column) {
  switch (column) {
    case SessionColumn::Programme:
      return tr("Programme");
    case SessionColumn::Date:
      return tr("Date");
    case SessionColumn::Time:
      return tr("Start");
    case SessionColumn::Duration:
      return tr("Duration");
    case SessionColumn::Status:
      return tr("Record");
  }
  return {};
}

QString HistoryTexts::RangeText(const std::optional<history::DateRange>& range) {
  if (!range) return tr("No range: no dated use, or the range ends before it starts");
  return tr("%1 to %2 (%3 days)")
      .arg(IsoDate(range->from), IsoDate(range->to), Number(range->Days()));
}

QString HistoryTexts::StartText(const history::UseStart& start) {
  return QStringLiteral("%1 %2:%3")
      .arg(IsoDate(start.date))
      .arg(start.hour, 2, 10, QLatin1Char('0'))
      .arg(start.minute, 2, 10, QLatin1Char('0'));
}

QString HistoryTexts::DurationText(int seconds) {
  return QStringLiteral("%1:%2")
      .arg(seconds / kSecondsPerMinute)
      .arg(seconds % kSecondsPerMinute, 2, 10, QLatin1Char('0'));
}

QString HistoryTexts::InvalidMark() { return tr("invalid date or time"); }

QString HistoryTexts::InvalidNote(int count) {
  return tr("%1 invalid records left out of the charts and statistics.").arg(Number(count));
}

QString HistoryTexts::IsoDate(const history::CalendarDate& date) {
  return QString::fromStdString(history::FormatIsoDate(date));
}

QString HistoryTexts::Minutes(double minutes) { return QLocale().toString(minutes, 'f', 1); }

}  // namespace ombrel::history_window
