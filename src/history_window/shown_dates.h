// SPDX-License-Identifier: GPL-3.0-or-later
// Dates and clock times as the history window and the report show them: in
// the default QLocale's short forms (the language the tool installed at
// start), with four-digit years so a record's century is never guessed. The
// C locale, which has no habit of its own, keeps ISO 8601 and 24-hour times.
// File names, CSV and JSON stay ISO: they are for machines, not readers.
#pragma once

#include <QDateTime>
#include <QString>

#include "history/calendar_date.h"

namespace ombrel::history_window {

// The locale's short date format with the year widened to four digits:
// "dd.MM.yyyy" in German, "M/d/yyyy" in English; for QDateEdit too.
QString ShownDateFormat();

QString ShownDate(const history::CalendarDate& date);  // "15.03.2024"
QString ShownMonth(int year, int month);               // "03.2024", "2024. 03."
QString ShownClockTime(int hour, int minute);          // "07:05", "7:05 AM"
QString ShownDateTime(const QDateTime& at);            // "15.03.2024 07:05"

}  // namespace ombrel::history_window
