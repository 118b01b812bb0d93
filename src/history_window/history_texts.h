// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the history window, the PDF report and the printout show, in one
// translation context ("HistoryTexts"), with English source texts. Dates and
// times are the installed locale's, with four-digit years (shown_dates.h).
#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "history/archived_use.h"
#include "history/compliance.h"
#include "history/statistics.h"

namespace ombrel::history_window {

// The statistics table's rows, top to bottom; one column per programme.
enum class StatisticsRow {
  DaysWithUse,
  DaysAtThreshold,
  Sessions,
  MeanMinutes,
  MedianMinutes,
  LongestGap,
  FirstUse,
  LastUse,
  InvalidLeftOut,
};
inline constexpr int kStatisticsRows = 9;

// The session table's columns, left to right.
enum class SessionColumn { Programme, Date, Time, Duration, Status };
inline constexpr int kSessionColumns = 5;

class HistoryTexts {
  Q_DECLARE_TR_FUNCTIONS(HistoryTexts)

 public:
  static QString ProgrammeTitle(history::Programme programme);
  static QString RowTitle(StatisticsRow row);
  static QString Cell(StatisticsRow row, const history::ProgrammeStatistics& statistics);
  // "Sleep induction (at least 10 min a day)": a programme with its threshold.
  static QString ProgrammeWithThreshold(history::Programme programme, double thresholdMinutes);
  // A statistics column's period: "Range" for 0, else "Last 30 days".
  static QString PeriodTitle(long lastDays);
  // "days run from 12:00 to 12:00"
  static QString DaySplitText(int splitMinute);
  static QString NoDeviceNote();
  static QString NoUseNote();
  static QString RangeMissesNote(const history::CalendarDate& lastUse);
  // Whether the programme meets the rule, and the best window found.
  static QString ComplianceText(history::Programme programme, const history::Compliance& compliance,
                                const history::ComplianceRule& rule);
  // The session table's "Record" cell: which list and entry, and whether it is dated.
  static QString RecordText(const history::ArchivedUse& use);
  static QString ColumnTitle(SessionColumn column);
  // "3/1/2024 to 3/30/2024 (30 days)", or why there is none.
  static QString RangeText(const std::optional<history::DateRange>& range);
  static QString StartText(const history::UseStart& start);  // "05.03.2024 22:10"
  // A session's date and time in the locale's form; an invalid record's raw numbers.
  static QString UseDate(const history::ArchivedUse& use);
  static QString UseTime(const history::ArchivedUse& use);
  static QString DurationText(int seconds);                   // "30 min", "1 h 05 min"
  static QString InvalidMark();
  static QString InvalidNote(int count);  // how many records the figures leave out
  // ISO 8601, for file names: they sort and travel between languages.
  static QString IsoDate(const history::CalendarDate& date);
  static QString Minutes(double minutes);  // one decimal, the locale's mark
};

}  // namespace ombrel::history_window
