// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/history_texts.h"

#include <QLocale>

#include "history/day_split.h"
#include "history_window/chart_texts.h"
#include "history_window/shown_dates.h"

namespace ombrel::history_window {
namespace {

// Turns DurationText's seconds into the minutes that ChartTexts::Duration takes, so 90 seconds
// become 1.5.
constexpr double kSecondsPerMinute = 60;

// Uses the locale's digit grouping; the value is cast because QLocale::toString takes a qlonglong,
// not a long.
QString Number(long value) { return QLocale().toString(static_cast<qlonglong>(value)); }

// A dash stands in the cell when a period has no first or no last use.
QString OptionalStart(const std::optional<history::UseStart>& start) {
  return start ? HistoryTexts::StartText(*start) : QStringLiteral("–");
}

}  // namespace

// Mirrors ProgrammeIndex: any programme other than sleep induction is titled light therapy.
QString HistoryTexts::ProgrammeTitle(history::Programme programme) {
  return programme == history::Programme::SleepInduction ? tr("Sleep induction")
                                                         : tr("Light therapy");
}

QString HistoryTexts::RowTitle(StatisticsRow row) {
  switch (row) {
    case StatisticsRow::DaysWithUse:
      return tr("Days with use");
    case StatisticsRow::DaysAtThreshold:
      return tr("Days at or above the threshold");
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
  // Reached only for a value outside the listed rows, which gets an empty title.
  return {};
}

QString HistoryTexts::Cell(StatisticsRow row, const history::ProgrammeStatistics& statistics) {
  switch (row) {
    case StatisticsRow::DaysWithUse:
      // The days used over the days the range spans, e.g. "12 of 30".
      return tr("%1 of %2").arg(Number(statistics.daysWithUse), Number(statistics.daysInRange));
    case StatisticsRow::DaysAtThreshold:
      // Qt fills %n from the third argument with the language's plural form, and %1 from the
      // percentage with one decimal: 40 percent over 12 days reads "40.0 % (12 days)".
      return tr("%1 % (%n days)", nullptr, static_cast<int>(statistics.daysAtThreshold))
          .arg(QLocale().toString(statistics.percentDaysAtThreshold, 'f', 1));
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
  // Matches the cases where HistoryReport::range is empty.
  if (!range) return tr("No range: no dated use, or the range ends before it starts");
  // The day count goes through %n, so languages with several plural forms get the right one.
  return tr("%1 to %2 (%n days)", nullptr, static_cast<int>(range->Days()))
      .arg(ShownDate(range->from), ShownDate(range->to));
}

QString HistoryTexts::ProgrammeWithThreshold(history::Programme programme,
                                             double thresholdMinutes) {
  return tr("%1 (threshold %2 a day)")
      .arg(ProgrammeTitle(programme), ChartTexts::Duration(thresholdMinutes));
}

QString HistoryTexts::PeriodTitle(long lastDays) {
  // 0 is the lastDays value PeriodFigures gives the chosen range.
  if (lastDays == 0) return tr("Range");
  return tr("Last %n days", nullptr, static_cast<int>(lastDays));
}

QString HistoryTexts::DaySplitText(int splitMinute) {
  const QString split = QString::fromStdString(history::FormatDaySplit(splitMinute));
  // One time fills both places, because a day ends at the same clock minute the next one starts.
  return tr("days run from %1 to %1").arg(split);
}

QString HistoryTexts::NoDeviceNote() {
  return tr("The archive holds no device yet: read a device in the patient dialog to fill it.");
}

QString HistoryTexts::NoUseNote() {
  return tr("This device has no dated use in the archive.");
}

QString HistoryTexts::RangeMissesNote(const history::CalendarDate& lastUse) {
  return tr("No use in this range; the last use was on %1.").arg(ShownDate(lastUse));
}

QString HistoryTexts::ComplianceText(history::Programme programme,
                                     const history::Compliance& compliance,
                                     const history::ComplianceRule& rule) {
  const QString title = ProgrammeTitle(programme);
  // The rule's window length drives the plural of "days"; its minutes go through the same duration
  // format the charts use.
  const QString ruleText =
      tr("at least %1 on %2 % of any %n days", nullptr, static_cast<int>(rule.windowDays))
          .arg(ChartTexts::Duration(rule.minutesPerDay), QLocale().toString(rule.percentOfDays));
  // With no use, or no period to judge over, only the rule itself is stated and no verdict is
  // given.
  if (compliance.verdict == history::ComplianceVerdict::NoUse || !compliance.period) {
    return tr("%1: no use to measure the rule (%2) against.").arg(title, ruleText);
  }
  // Any verdict other than Met and NotYet reads "rule not met".
  const QString verdict = compliance.verdict == history::ComplianceVerdict::Met ? tr("rule met")
                          : compliance.verdict == history::ComplianceVerdict::NotYet
                              ? tr("rule not met yet")
                              : tr("rule not met");
  const QString period = tr("within %1 to %2").arg(ShownDate(compliance.period->from),
                                                   ShownDate(compliance.period->to));
  // Without a best window the sentence stops after the period.
  if (!compliance.bestWindow) return tr("%1: %2 (%3, %4).").arg(title, verdict, ruleText, period);
  const QString best =
      tr("best window %1 to %2: %n days at the minutes", nullptr, static_cast<int>(compliance.bestDays))
          .arg(ShownDate(compliance.bestWindow->from), ShownDate(compliance.bestWindow->to));
  // The best window's percentage is shown with one decimal and the locale's decimal mark.
  return tr("%1: %2 (%3, %4); %5, %6 %.")
      .arg(title, verdict, ruleText, period, best,
           QLocale().toString(compliance.bestPercent, 'f', 1));
}

QString HistoryTexts::RecordText(const history::ArchivedUse& use) {
  // The generation and the position count from zero and are shown from one: generation 0, position
  // 4 reads "list 1, entry 5".
  const QString place = tr("list %1, entry %2").arg(use.listGeneration + 1).arg(use.position + 1);
  // An invalid record's cell adds the invalid mark after the place.
  return use.valid() ? place : place + QStringLiteral(" — ") + InvalidMark();
}

QString HistoryTexts::StartText(const history::UseStart& start) {
  return ShownDate(start.date) + QLatin1Char(' ') + ShownClockTime(start.hour, start.minute);
}

QString HistoryTexts::DurationText(int seconds) {
  // Floating division keeps the seconds: 90 seconds are passed on as 1.5 minutes.
  return ChartTexts::Duration(seconds / kSecondsPerMinute);
}

QString HistoryTexts::UseDate(const history::ArchivedUse& use) {
  const auto start = use.Start();
  // A record whose start cannot be read shows its raw date numbers, read with the record's clock
  // century.
  return start ? ShownDate(start->date)
               : QString::fromStdString(history::RawDateText(use.record, use.clockCentury));
}

QString HistoryTexts::UseTime(const history::ArchivedUse& use) {
  const auto start = use.Start();
  // Same rule as UseDate: the raw time of a record with no readable start.
  return start ? ShownClockTime(start->hour, start->minute)
               : QString::fromStdString(history::RawTimeText(use.record));
}

QString HistoryTexts::InvalidMark() { return tr("invalid date or time"); }

QString HistoryTexts::InvalidNote(int count) {
  return tr("%n invalid records left out of the charts and statistics.", nullptr, count);
}

QString HistoryTexts::IsoDate(const history::CalendarDate& date) {
  return QString::fromStdString(history::FormatIsoDate(date));
}

// Always one decimal, with the locale's decimal mark.
QString HistoryTexts::Minutes(double minutes) { return QLocale().toString(minutes, 'f', 1); }

}  // namespace ombrel::history_window
