// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/history_charts.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "history_window/history_texts.h"

namespace ombrel::history_window {
namespace {

constexpr double kHeadroom = 1.1;  // the highest point stays below the top edge
constexpr double kHoursInDay = 24;
constexpr double kMinutesInHour = 60;
constexpr int kHourTicks = 7;  // every four hours
constexpr qreal kMarkerSize = 9;
constexpr long kDailyTicksUpTo = 10;
constexpr long kLongRangeTicks = 6;

void Clear(QChart& chart) {
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
  chart.legend()->setAlignment(Qt::AlignBottom);
}

// The date axis spans the range; a range of one day gets a day either side
// so the axis is not of zero width.
QDateTimeAxis* AddDateAxis(QChart& chart, const history::DateRange& range) {
  auto* axis = new QDateTimeAxis;
  axis->setFormat(QStringLiteral("yyyy-MM-dd"));
  const bool oneDay = range.from == range.to;
  const auto from = oneDay ? history::AddDays(range.from, -1) : range.from;
  const auto to = oneDay ? history::AddDays(range.to, 1) : range.to;
  axis->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(DayPosition(from))),
                 QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(DayPosition(to))));
  // A tick a day for short ranges, six for long ones.
  axis->setTickCount(oneDay ? 3 : static_cast<int>(range.Days() <= kDailyTicksUpTo ? range.Days() : kLongRangeTicks));
  chart.addAxis(axis, Qt::AlignBottom);
  return axis;
}

QValueAxis* AddValueAxis(QChart& chart, const QString& title, double top) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setRange(0, top);
  axis->setLabelFormat(QStringLiteral("%.0f"));
  chart.addAxis(axis, Qt::AlignLeft);
  return axis;
}

void Attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
  chart.addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}

}  // namespace

qreal DayPosition(const history::CalendarDate& date) {
  return static_cast<qreal>(
      QDate(date.year, date.month, date.day).startOfDay().toMSecsSinceEpoch());
}

void FillMinutesChart(QChart& chart, const HistoryReport& report) {
  Clear(chart);
  chart.setTitle(HistoryTexts::tr("Minutes of use per day"));
  if (!report.range) return;
  double highest = report.thresholdMinutes;
  std::vector<QLineSeries*> lines;
  for (history::Programme programme : history::kProgrammes) {
    auto* line = new QLineSeries;
    line->setName(HistoryTexts::ProgrammeTitle(programme));
    line->setPointsVisible(true);
    for (const auto& day : history::MinutesPerDay(report.uses, programme, *report.range)) {
      line->append(DayPosition(day.date), day.minutes);
      highest = std::max(highest, day.minutes);
    }
    lines.push_back(line);
  }
  auto* threshold = new QLineSeries;
  threshold->setObjectName(QString::fromLatin1(kThresholdSeriesName));
  threshold->setName(HistoryTexts::tr("Threshold"));
  threshold->append(DayPosition(report.range->from), report.thresholdMinutes);
  threshold->append(DayPosition(report.range->to), report.thresholdMinutes);
  QPen dashed(Qt::darkRed);
  dashed.setStyle(Qt::DashLine);
  dashed.setWidthF(1.5);
  threshold->setPen(dashed);

  QDateTimeAxis* x = AddDateAxis(chart, *report.range);
  QValueAxis* y = AddValueAxis(chart, HistoryTexts::tr("Minutes"), std::max(1.0, highest * kHeadroom));
  y->applyNiceNumbers();
  for (QLineSeries* line : lines) Attach(chart, line, x, y);
  Attach(chart, threshold, x, y);
}

void FillSessionTimesChart(QChart& chart, const HistoryReport& report) {
  Clear(chart);
  chart.setTitle(HistoryTexts::tr("Start time of each use"));
  if (!report.range) return;
  QDateTimeAxis* x = AddDateAxis(chart, *report.range);
  QValueAxis* y = AddValueAxis(chart, HistoryTexts::tr("Hour of day"), kHoursInDay);
  y->setTickCount(kHourTicks);
  for (history::Programme programme : history::kProgrammes) {
    auto* points = new QScatterSeries;
    points->setName(HistoryTexts::ProgrammeTitle(programme));
    points->setMarkerSize(kMarkerSize);
    for (const auto& start : history::SessionStarts(report.uses, programme, *report.range)) {
      points->append(DayPosition(start.date), start.hour + start.minute / kMinutesInHour);
    }
    Attach(chart, points, x, y);
  }
}

}  // namespace ombrel::history_window
