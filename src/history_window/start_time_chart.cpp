// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/start_time_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <optional>

#include "history_window/chart_texts.h"
#include "history_window/history_texts.h"

namespace ombrel::history_window {
namespace {

constexpr double kHoursInDay = 24;
constexpr int kHoursPerTick = 4;
constexpr double kMinutesPerHour = 60;
// A marker's diameter: a share of the font's height, narrowed in narrow columns down to a
// size still seen; neighbours may overlap there, as on any scatter chart.
constexpr double kMarkerShare = 0.6;
constexpr double kSmallestMarker = 3;
constexpr double kMarkerWidths = 1.5;  // of its programme's share of the column

}  // namespace

QString StartTimeChart::Title() const { return HistoryTexts::tr("Start time of each use"); }

QString StartTimeChart::ValueAxisTitle() const { return HistoryTexts::tr("Hour of day"); }

double StartTimeChart::SlotHours(int slot) {
  return (slot + 0.5) * kStartSlotMinutes / kMinutesPerHour;
}

double StartTimeChart::ValueTop() const { return kHoursInDay; }

std::vector<ColumnChart::Tick> StartTimeChart::ValueTicks() const {
  std::vector<Tick> ticks;
  for (int hour = 0; hour <= kHoursInDay; hour += kHoursPerTick) {
    // The axis runs from the day split to the next, so a night is one cluster.
    ticks.push_back({static_cast<double>(hour),
                     ChartTexts::ClockTime(history::ClockMinute(
                         hour * static_cast<int>(kMinutesPerHour), data().splitMinute))});
  }
  return ticks;
}

std::vector<ColumnChart::LegendEntry> StartTimeChart::Legend() const {
  std::vector<LegendEntry> entries;
  for (history::Programme programme : history::kProgrammes) {
    entries.push_back({Mark::Dot, ProgrammeColour(programme),
                       HistoryTexts::ProgrammeTitle(programme), {}});
  }
  return entries;
}

// Markers that touch are drawn as one stroke with round ends, the shape of
// their union: a month of starts around one hour is a few strokes, not
// hundreds of circles.
void StartTimeChart::PaintSeries(QPainter& painter, const ChartGeometry& geometry,
                                 const ChartStyle& style) const {
  const double diameter =
      std::max(kSmallestMarker * style.line,
               std::min(QFontMetricsF(style.font).height() * kMarkerShare,
                        geometry.ProgrammeWidth() * kMarkerWidths));
  for (history::Programme programme : history::kProgrammes) {
    QPen stroke(ProgrammeColour(programme), diameter, Qt::SolidLine, Qt::RoundCap);
    const auto drawRun = [&painter, &stroke, diameter](double x, double low, double high) {
      if (high == low) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(stroke.color());
        painter.drawEllipse(QPointF(x, low), diameter / 2, diameter / 2);
      } else {
        painter.setPen(stroke);
        painter.drawLine(QPointF(x, low), QPointF(x, high));
      }
    };
    for (long column = 0; column < geometry.columns; ++column) {
      const ProgrammeSums& sums =
          data().columns[static_cast<std::size_t>(column)].sums[ProgrammeSlot(programme)];
      if (sums.sessions == 0) continue;
      const double x = geometry.ProgrammeCentre(column, programme);
      std::optional<double> low;  // the run's first marker, lowest on the chart
      double high = 0;
      for (int slot = 0; slot < kStartSlots; ++slot) {
        if (!sums.startSlots.test(static_cast<std::size_t>(slot))) continue;
        const double y = geometry.Y(SlotHours(slot));
        if (low && high - y <= diameter) {
          high = y;
          continue;
        }
        if (low) drawRun(x, *low, high);
        low = y;
        high = y;
      }
      if (low) drawRun(x, *low, high);
    }
  }
  painter.setBrush(Qt::NoBrush);
}

QString StartTimeChart::ToolTip(long column) const {
  if (column < 0 || column >= static_cast<long>(data().columns.size())) return {};
  const UsageColumn& sums = data().columns[static_cast<std::size_t>(column)];
  QStringList lines{ChartTexts::Period(sums)};
  for (history::Programme programme : history::kProgrammes) {
    lines << ChartTexts::StartsLine(HistoryTexts::ProgrammeTitle(programme),
                                    sums.sums[ProgrammeSlot(programme)], data().splitMinute);
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace ombrel::history_window
