// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/usage_chart.h"

#include <QLocale>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "history_window/chart_texts.h"
#include "history_window/history_texts.h"

namespace ombrel::history_window {
namespace {

// Passed to MinuteScaleFor with the highest value as its limit on value-axis ticks.
constexpr int kMostValueTicks = 6;
constexpr double kHeadroom = 1.05;  // the highest bar stays below the top edge
constexpr double kDash = 4;         // of the threshold lines, in line widths
constexpr double kThresholdWidth = 1.5;
// A QColor::darker factor: 140 divides the programme colour's brightness by 1.4. The threshold
// lines and their legend dashes both use it, so the legend matches the chart.
constexpr int kThresholdDarker = 140;

}  // namespace

QString UsageChart::Title() const { return HistoryTexts::tr("Minutes of use per day"); }

QString UsageChart::ValueAxisTitle() const { return ChartTexts::MinutesAxisTitle(data().span); }

// The scale covers the highest mean and both thresholds, so a threshold line stays inside the plot
// even when every bar is lower. Example: highest mean 40, thresholds 30 and 60, so 60 × 1.05 = 63
// goes to MinuteScaleFor.
MinuteScale UsageChart::Scale() const {
  const auto& thresholds = data().thresholdMinutes;
  const double highest =
      std::max({data().HighestMeanMinutes(), thresholds[0], thresholds[1]}) * kHeadroom;
  return MinuteScaleFor(highest, kMostValueTicks);
}

double UsageChart::ValueTop() const { return Scale().top; }

std::vector<ColumnChart::Tick> UsageChart::ValueTicks() const {
  const MinuteScale scale = Scale();
  std::vector<Tick> ticks;
  // The half-step slack keeps the top tick when repeated additions of `step` land just above
  // `top`. Example: top 60, step 20 gives ticks 0, 20, 40 and 60, with the loop stopping only past
  // 70.
  for (double value = 0; value <= scale.top + scale.step / 2; value += scale.step) {
    ticks.push_back({value, QLocale().toString(value, 'f', 0)});
  }
  return ticks;
}

std::vector<ColumnChart::LegendEntry> UsageChart::Legend() const {
  std::vector<LegendEntry> entries;
  for (history::Programme programme : history::kProgrammes) {
    entries.push_back({Mark::Box, ProgrammeColour(programme),
                       HistoryTexts::ProgrammeTitle(programme), {}});
  }
  const auto& thresholds = data().thresholdMinutes;
  const QColor sleep = ProgrammeColour(history::Programme::SleepInduction).darker(kThresholdDarker);
  const QColor light = ProgrammeColour(history::Programme::LightTherapy).darker(kThresholdDarker);
  // Equal thresholds share one dashed line on the chart, so they get one legend entry that carries
  // both colours, sleep first, the same way the line alternates them.
  if (thresholds[0] == thresholds[1]) {
    entries.push_back({Mark::Dashes, sleep, ChartTexts::ThresholdLegend(thresholds[0]), light});
  } else {
    for (history::Programme programme : history::kProgrammes) {
      const std::size_t slot = ProgrammeSlot(programme);
      // Slot 0 takes the sleep colour and any other slot takes the light colour; each entry names
      // its programme and that programme's own threshold.
      entries.push_back({Mark::Dashes, slot == 0 ? sleep : light,
                         ChartTexts::ProgrammeThresholdLegend(
                             HistoryTexts::ProgrammeTitle(programme), thresholds[slot]),
                         {}});
    }
  }
  return entries;
}

void UsageChart::PaintSeries(QPainter& painter, const ChartGeometry& geometry,
                             const ChartStyle& style) const {
  const double barWidth = geometry.ProgrammeWidth();
  for (long column = 0; column < geometry.columns; ++column) {
    const UsageColumn& sums = data().columns[static_cast<std::size_t>(column)];
    for (history::Programme programme : history::kProgrammes) {
      // A programme with no sessions draws nothing; without this skip, the minimum height below
      // would draw a one-line bar for an empty column.
      if (sums.sums[ProgrammeSlot(programme)].sessions == 0) continue;
      const double top = geometry.Y(sums.MeanMinutes(programme));
      // A use of seconds still shows: at least a line's height.
      const double height = std::max(geometry.plot.bottom() - top, style.line);
      // Each bar rises from the plot's bottom edge and is centred on its programme's place within
      // the column, one programme width wide.
      painter.fillRect(QRectF(geometry.ProgrammeCentre(column, programme) - barWidth / 2,
                              geometry.plot.bottom() - height, barWidth, height),
                       ProgrammeColour(programme));
    }
  }
  // Dashes offset by one dash: two equal thresholds alternate their colours on one line.
  double offset = 0;
  for (history::Programme programme : history::kProgrammes) {
    const double threshold = data().thresholdMinutes[ProgrammeSlot(programme)];
    QPen pen(ProgrammeColour(programme).darker(kThresholdDarker), kThresholdWidth * style.line);
    // Flat caps keep each dash exactly its pattern length. Round or square caps would stretch
    // dashes into the gaps that the other programme's line fills.
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({kDash, kDash});
    pen.setDashOffset(offset);
    offset += kDash;
    painter.setPen(pen);
    const double y = geometry.Y(threshold);
    painter.drawLine(QPointF(geometry.plot.left(), y), QPointF(geometry.plot.right(), y));
  }
}

// A column outside the data gives an empty text. Otherwise the tooltip is the column heading
// followed by one minutes line per programme, joined by newlines.
QString UsageChart::ToolTip(long column) const {
  if (column < 0 || column >= static_cast<long>(data().columns.size())) return {};
  const UsageColumn& sums = data().columns[static_cast<std::size_t>(column)];
  QStringList lines{ChartTexts::ColumnHeading(sums, data().span)};
  for (history::Programme programme : history::kProgrammes) {
    lines << ChartTexts::MinutesLine(HistoryTexts::ProgrammeTitle(programme), sums,
                                     sums.sums[ProgrammeSlot(programme)]);
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace ombrel::history_window
