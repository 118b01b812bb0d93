// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/shown_dates.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace ombrel::history_window {
namespace {

bool IsCLocale() { return QLocale().language() == QLocale::C; }

// The day field of a date format and the separator that joins it to the rest.
const QRegularExpression& LeadingDay() {
  static const QRegularExpression pattern(QStringLiteral("^d+[^dMy]*"));
  return pattern;
}
const QRegularExpression& OtherDay() {
  static const QRegularExpression pattern(QStringLiteral("[^dMy]*d+"));
  return pattern;
}

}  // namespace

QString ShownDateFormat() {
  if (IsCLocale()) return QStringLiteral("yyyy-MM-dd");
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  // Two-digit years ("yy") become four; a "yyyy" stays as it is.
  static const QRegularExpression shortYear(QStringLiteral("(?<!y)y{1,2}(?!y)"));
  format.replace(shortYear, QStringLiteral("yyyy"));
  return format;
}

QString ShownDate(const history::CalendarDate& date) {
  const QDate day(date.year, date.month, date.day);
  // A record's impossible date keeps its raw numbers, as the device wrote them.
  if (!day.isValid()) return QString::fromStdString(history::FormatIsoDate(date));
  return QLocale().toString(day, ShownDateFormat());
}

QString ShownMonth(int year, int month) {
  QString format = ShownDateFormat();
  if (format.contains(LeadingDay())) {
    format.remove(LeadingDay());
  } else {
    format.remove(OtherDay());
  }
  return QLocale().toString(QDate(year, month, 1), format);
}

QString ShownClockTime(int hour, int minute) {
  const QTime time(hour, minute);
  if (IsCLocale()) return time.toString(QStringLiteral("HH:mm"));
  return QLocale().toString(time, QLocale::ShortFormat);
}

QString ShownDateTime(const QDateTime& at) {
  return ShownDate({at.date().year(), at.date().month(), at.date().day()}) + QLatin1Char(' ') +
         ShownClockTime(at.time().hour(), at.time().minute());
}

}  // namespace ombrel::history_window
