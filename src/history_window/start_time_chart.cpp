// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/start_time_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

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
    ticks.push_back({static_cast<double>(hour),
                     ChartTexts::ClockTime(hour * static_cast<int>(kMinutesPerHour))});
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

void StartTimeChart::PaintSeries(QPainter& painter, const ChartGeometry& geometry,
                                 const ChartStyle& style) const {
  const double diameter =
      std::max(kSmallestMarker * style.line,
               std::min(QFontMetricsF(style.font).height() * kMarkerShare,
                        geometry.ProgrammeWidth() * kMarkerWidths));
  painter.setPen(Qt::NoPen);
  for (history::Programme programme : history::kProgrammes) {
    painter.setBrush(ProgrammeColour(programme));
    for (long column = 0; column < geometry.columns; ++column) {
      const ProgrammeSums& sums =
          data().columns[static_cast<std::size_t>(column)].sums[ProgrammeSlot(programme)];
      if (sums.sessions == 0) continue;
      const double x = geometry.ProgrammeCentre(column, programme);
      for (int slot = 0; slot < kStartSlots; ++slot) {
        if (!sums.startSlots.test(static_cast<std::size_t>(slot))) continue;
        painter.drawEllipse(QPointF(x, geometry.Y(SlotHours(slot))), diameter / 2, diameter / 2);
      }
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
                                    sums.sums[ProgrammeSlot(programme)]);
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace ombrel::history_window
