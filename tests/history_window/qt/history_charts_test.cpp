// SPDX-License-Identifier: GPL-3.0-or-later
// The history charts rendered offscreen and read back pixel by pixel: bars
// and markers where the uses are, nothing where there are none, thresholds
// at their height, weeks beyond three months; and the window's chart widget
// answering the mouse with the hovered column's tooltip.
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolTip>
#include <set>

#include <gtest/gtest.h>

#include "chart_pixels.h"
#include "history_window/chart_texts.h"
#include "history_window/chart_view.h"
#include "history_window/history_charts.h"
#include "history_window/start_time_chart.h"
#include "history_window/usage_chart.h"

namespace ombrel::tests {
namespace {

using history::CalendarDate;
using history::Programme;
using history_window::ChartData;
using history_window::ChartGeometry;
using history_window::ColumnChart;
using history_window::ColumnSpan;
using history_window::ProgrammeColour;

const QRectF kArea(0, 0, 800, 340);

history::ArchivedUse UseOn(Programme programme, CalendarDate date, int hour, int minute,
                           int seconds) {
  history::ArchivedUse use;
  use.programme = programme;
  use.record = {static_cast<std::uint16_t>(hour * 100 + minute),
                static_cast<std::uint16_t>(date.month * 100 + date.year % 100),
                static_cast<std::uint8_t>(date.day), static_cast<std::uint16_t>(seconds)};
  return use;
}

// 1 to 10 March 2024: sleep induction 15, 8 and 20 minutes on the 1st, 4th
// and 9th; light therapy 30 and 15 minutes on the 2nd and 3rd, at 07:00 and 07:15.
std::vector<history::ArchivedUse> MarchUses() {
  return {UseOn(Programme::SleepInduction, {2024, 3, 1}, 22, 10, 600),
          UseOn(Programme::SleepInduction, {2024, 3, 1}, 23, 0, 300),
          UseOn(Programme::LightTherapy, {2024, 3, 2}, 7, 0, 1800),
          UseOn(Programme::LightTherapy, {2024, 3, 3}, 7, 15, 900),
          UseOn(Programme::SleepInduction, {2024, 3, 4}, 21, 45, 480),
          UseOn(Programme::SleepInduction, {2024, 3, 9}, 22, 30, 1200)};
}
const history::DateRange kMarch{{2024, 3, 1}, {2024, 3, 10}};

history_window::ChartStyle Style() {
  QFont font = QApplication::font();
  font.setPixelSize(13);
  return {font, 1};
}

std::shared_ptr<const ChartData> Data(const std::vector<history::ArchivedUse>& uses,
                                      const history::DateRange& range,
                                      std::array<double, 2> thresholds = {10, 10}) {
  return std::make_shared<const ChartData>(history_window::BuildChartData(uses, range, thresholds, history::kMidnightSplit));
}

QImage Render(const ColumnChart& chart) {
  QImage image(kArea.size().toSize(), QImage::Format_RGB32);
  image.fill(Qt::black);  // the chart must cover its whole area
  QPainter painter(&image);
  chart.Paint(painter, kArea, Style());
  return image;
}

TEST(HistoryChartsTest, BarsStandWhereTheUsesAreAsHighAsTheirMinutes) {
  const history_window::UsageChart chart(Data(MarchUses(), kMarch));
  const QImage image = Render(chart);
  const ChartGeometry geometry = chart.Geometry(kArea, Style());
  ASSERT_EQ(geometry.columns, 10);
  EXPECT_EQ(geometry.yTop, 40);  // 30 minutes with headroom, on steps of 10
  const double sleep[] = {15, 0, 0, 8, 0, 0, 0, 0, 20, 0};
  const double light[] = {0, 30, 15, 0, 0, 0, 0, 0, 0, 0};
  for (long column = 0; column < 10; ++column) {
    for (Programme programme : history::kProgrammes) {
      SCOPED_TRACE(testing::Message() << "day " << column + 1 << " programme "
                                      << static_cast<int>(programme));
      const double minutes = programme == Programme::SleepInduction ? sleep[column] : light[column];
      const auto rows = RowsOf(image, geometry, BarX(geometry, column, programme),
                               ProgrammeColour(programme));
      if (minutes == 0) {
        EXPECT_TRUE(rows.empty()) << rows.size() << " pixels drawn on a day without use";
        continue;
      }
      ASSERT_FALSE(rows.empty());
      // From its top (the threshold's dashes may cross it) down to the axis.
      EXPECT_NEAR(rows.front(), geometry.plot.bottom() - minutes / 40.0 * geometry.plot.height(), 1.5);
      EXPECT_GT(static_cast<double>(rows.size()), minutes / 40.0 * geometry.plot.height() - 5);
      EXPECT_NEAR(rows.back(), geometry.plot.bottom() - 1, 1.5);  // standing on the axis
    }
  }
}

TEST(HistoryChartsTest, ThresholdLinesCrossTheChartAtTheirHeight) {
  struct Case {
    const char* name;
    std::array<double, 2> thresholds;
  };
  for (const Case& one : {Case{"equal", {10, 10}}, Case{"apart", {10, 20}}}) {
    SCOPED_TRACE(one.name);
    const history_window::UsageChart chart(Data(MarchUses(), kMarch, one.thresholds));
    const QImage image = Render(chart);
    const ChartGeometry geometry = chart.Geometry(kArea, Style());
    // Over the empty 6th and 7th: dashes, and nothing else, at each programme's height.
    const double from = BarX(geometry, 5, Programme::SleepInduction);
    const double to = BarX(geometry, 6, Programme::LightTherapy);
    for (Programme programme : history::kProgrammes) {
      SCOPED_TRACE(static_cast<int>(programme));
      const QColor dash = ProgrammeColour(programme).darker(140);
      const double expectedY =
          geometry.plot.bottom() -
          one.thresholds[history_window::ProgrammeSlot(programme)] / geometry.yTop *
              geometry.plot.height();
      int dashed = 0;
      for (int x = static_cast<int>(from); x < static_cast<int>(to); ++x) {
        for (int y = static_cast<int>(geometry.plot.top()); y < static_cast<int>(geometry.plot.bottom()); ++y) {
          if (!Tinted(image.pixel(x, y), dash)) continue;
          EXPECT_NEAR(y, expectedY, 1.5);
          ++dashed;
        }
      }
      // Dashes and gaps of equal length: about half of the stretch.
      EXPECT_GT(dashed, (to - from) / 3);
    }
  }
}

TEST(HistoryChartsTest, BeyondThreeMonthsEachBarIsAWeeksMeanAndTheAxisSaysSo) {
  // 200 days from Monday 1 January 2024; sleep induction 70 minutes on three days of the
  // fifth week (29 January to 4 February): a mean of 30 minutes a day.
  const history::DateRange range{{2024, 1, 1}, history::AddDays({2024, 1, 1}, 199)};
  const std::vector<history::ArchivedUse> uses{
      UseOn(Programme::SleepInduction, {2024, 1, 29}, 22, 0, 4200),
      UseOn(Programme::SleepInduction, {2024, 1, 31}, 22, 0, 4200),
      UseOn(Programme::SleepInduction, {2024, 2, 4}, 22, 0, 4200)};
  const history_window::UsageChart chart(Data(uses, range));
  EXPECT_EQ(chart.data().span, ColumnSpan::Week);
  EXPECT_EQ(chart.ColumnAxisTitle(), "Week (Monday to Sunday)");
  EXPECT_EQ(chart.ValueAxisTitle(), "Minutes per day, weekly mean");
  const QImage image = Render(chart);
  const ChartGeometry geometry = chart.Geometry(kArea, Style());
  ASSERT_EQ(geometry.columns, 29);  // 28 whole weeks and 4 days
  for (long column = 0; column < geometry.columns; ++column) {
    SCOPED_TRACE(column);
    const auto rows = RowsOf(image, geometry, BarX(geometry, column, Programme::SleepInduction),
                             ProgrammeColour(Programme::SleepInduction));
    if (column != 4) {
      EXPECT_TRUE(rows.empty());
    } else {
      EXPECT_NEAR(static_cast<double>(rows.size()), 30 / geometry.yTop * geometry.plot.height(), 3);
    }
  }
  EXPECT_EQ(chart.ToolTip(4),
            "2024-01-29 to 2024-02-04, mean per day\n"
            "Sleep induction: 30 min, used on 3 of 7 days\n"
            "Light therapy: 0 min, used on 0 of 7 days");
}

TEST(HistoryChartsTest, StartMarkersSitAtTheirHourAndNowhereElse) {
  const history_window::StartTimeChart chart(Data(MarchUses(), kMarch));
  const QImage image = Render(chart);
  const ChartGeometry geometry = chart.Geometry(kArea, Style());
  EXPECT_EQ(geometry.yTop, 24);
  struct Start {
    long column;
    Programme programme;
    double hours;
  };
  const std::vector<Start> starts{{0, Programme::SleepInduction, 22 + 10 / 60.0},
                                  {0, Programme::SleepInduction, 23},
                                  {1, Programme::LightTherapy, 7},
                                  {2, Programme::LightTherapy, 7.25},
                                  {3, Programme::SleepInduction, 21.75},
                                  {8, Programme::SleepInduction, 22.5}};
  for (long column = 0; column < 10; ++column) {
    for (Programme programme : history::kProgrammes) {
      SCOPED_TRACE(testing::Message() << "day " << column + 1 << " programme "
                                      << static_cast<int>(programme));
      const auto rows =
          RowsOf(image, geometry, BarX(geometry, column, programme), ProgrammeColour(programme));
      std::vector<double> expected;
      for (const Start& start : starts) {
        if (start.column == column && start.programme == programme) expected.push_back(start.hours);
      }
      if (expected.empty()) {
        EXPECT_TRUE(rows.empty());
        continue;
      }
      // Every coloured pixel belongs to a marker of one of the day's starts, each marker drawn.
      for (int row : rows) {
        bool nearAStart = false;
        for (double hours : expected) {
          nearAStart = nearAStart || std::abs(row - (geometry.plot.bottom() -
                                                     hours / 24 * geometry.plot.height())) < 8;
        }
        EXPECT_TRUE(nearAStart) << row;
      }
      for (double hours : expected) {
        const double y = geometry.plot.bottom() - hours / 24 * geometry.plot.height();
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                                [y](int row) { return std::abs(row - y) <= 2; }))
            << hours;
      }
    }
  }
}

TEST(HistoryChartsTest, AWeeksCloseStartsMergeIntoOneStrokeAndApartOnesStayApart) {
  // 120 days from Monday 1 January 2024, so a column a week; in the second
  // week a start every five minutes from 21:00 to 21:55, and one at 03:00.
  const history::DateRange range{{2024, 1, 1}, history::AddDays({2024, 1, 1}, 119)};
  std::vector<history::ArchivedUse> uses;
  for (int minute = 0; minute < 60; minute += 5) {
    uses.push_back(UseOn(Programme::SleepInduction, {2024, 1, 8 + minute % 7}, 21, minute, 600));
  }
  uses.push_back(UseOn(Programme::SleepInduction, {2024, 1, 10}, 3, 0, 600));
  const history_window::StartTimeChart chart(Data(uses, range));
  const QImage image = Render(chart);
  const ChartGeometry geometry = chart.Geometry(kArea, Style());
  ASSERT_EQ(chart.data().span, ColumnSpan::Week);
  const auto rowOf = [&geometry](double hours) {
    return static_cast<int>(std::lround(geometry.plot.bottom() - hours / 24 * geometry.plot.height()));
  };
  const auto rows = RowsOf(image, geometry, BarX(geometry, 1, Programme::SleepInduction),
                           ProgrammeColour(Programme::SleepInduction));
  const std::set<int> coloured(rows.begin(), rows.end());
  for (int row = rowOf(21 + 2.5 / 60); row >= rowOf(21 + 57.5 / 60); --row) {
    EXPECT_TRUE(coloured.count(row)) << "a gap in the evening's stroke at row " << row;
  }
  EXPECT_TRUE(coloured.count(rowOf(3 + 2.5 / 60)));
  for (double hours : {2.0, 4.0, 12.0, 20.0, 23.0}) {
    EXPECT_FALSE(coloured.count(rowOf(hours))) << hours;
  }
  for (long column : {0L, 2L}) {
    EXPECT_TRUE(RowsOf(image, geometry, BarX(geometry, column, Programme::SleepInduction),
                       ProgrammeColour(Programme::SleepInduction))
                    .empty());
  }
  EXPECT_EQ(chart.ToolTip(1),
            "2024-01-08 to 2024-01-14\n"
            "Sleep induction: 13 starts, from 03:00 to 21:55\n"
            "Light therapy: no use");
}

TEST(HistoryChartsTest, NoRangeOrNoUseDrawsNoSeries) {
  const auto none = std::make_shared<const ChartData>(
      history_window::BuildChartData({}, std::nullopt, {10, 10}, history::kMidnightSplit));
  const auto empty = Data({}, kMarch);
  for (const auto& data : {none, empty}) {
    for (history_window::HistoryChart kind : history_window::kHistoryCharts) {
      const auto chart = history_window::MakeChart(kind, data);
      const QImage image = Render(*chart);
      // With a range the legend shows the colours; the plot must not.
      const QRect checked = data->range ? chart->Geometry(kArea, Style()).plot.toRect() : image.rect();
      for (int y = checked.top(); y <= checked.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = checked.left(); x <= checked.right(); ++x) {
          for (Programme programme : history::kProgrammes) {
            ASSERT_FALSE(Near(line[x], ProgrammeColour(programme), 4))
                << x << "," << y << " kind " << static_cast<int>(kind);
          }
        }
      }
    }
  }
}

TEST(HistoryChartsTest, PageRenderingScalesTheSameChartToTheTarget) {
  // A target three times the layout's size, off the page's origin, as on a 300 dpi page.
  const history_window::UsageChart chart(Data(MarchUses(), kMarch));
  const QRectF target(60, 90, 2400, 1020);
  QImage image(2520, 1200, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    history_window::PaintChartOnPage(painter, target, chart);
  }
  EXPECT_EQ(image.pixel(30, 30), qRgb(0, 0, 0));      // outside the target: untouched
  EXPECT_EQ(image.pixel(70, 100), qRgb(255, 255, 255));  // inside: the chart's background
  // The 20-minute bar of the 9th, found at three times its layout position.
  QFont font = QApplication::font();
  font.setPixelSize(13);
  const ChartGeometry layout = chart.Geometry(kArea, {font, 1});
  const double x = target.left() + 3 * BarX(layout, 8, Programme::SleepInduction);
  const double top = target.top() + 3 * (layout.plot.bottom() - 20 / layout.yTop * layout.plot.height());
  const double bottom = target.top() + 3 * layout.plot.bottom();
  EXPECT_TRUE(Near(image.pixel(static_cast<int>(x), static_cast<int>((3 * top + bottom) / 4)),
                   ProgrammeColour(Programme::SleepInduction)));
  EXPECT_FALSE(Near(image.pixel(static_cast<int>(x), static_cast<int>(top - 6)),
                    ProgrammeColour(Programme::SleepInduction)));
}

// Days split at noon: one night's starts either side of midnight, told as clock times.
TEST(HistoryChartsTest, ANightsStartsShareOneColumnWhenDaysSplitAtNoon) {
  const std::vector<history::ArchivedUse> uses{UseOn(history::Programme::SleepInduction, {2024, 3, 1}, 23, 50, 600),
                                               UseOn(history::Programme::SleepInduction, {2024, 3, 2}, 0, 10, 600)};
  const history_window::StartTimeChart chart(std::make_shared<const history_window::ChartData>(
      history_window::BuildChartData(uses, history::DateRange{{2024, 3, 1}, {2024, 3, 2}},
                                     {10, 10}, 12 * 60)));
  EXPECT_EQ(chart.ToolTip(0),
            "2024-03-01\nSleep induction: 2 starts, from 23:50 to 00:10\nLight therapy: no use");
  EXPECT_EQ(chart.ToolTip(1), "2024-03-02\nSleep induction: no use\nLight therapy: no use");
}

TEST(HistoryChartsTest, DurationsCarryTheirUnits) {
  struct Case {
    double minutes;
    const char* text;
  };
  for (const Case& one : {Case{0, "0 min"}, Case{0.2, "< 1 min"}, Case{0.5, "1 min"},
                          Case{30, "30 min"}, Case{59.6, "1 h 00 min"}, Case{65, "1 h 05 min"},
                          Case{600, "10 h 00 min"}}) {
    EXPECT_EQ(history_window::ChartTexts::Duration(one.minutes), one.text) << one.minutes;
  }
}

// The widget in a window, driven by the mouse: moving over a column shades
// it, the tooltip event shows its figures, and outside the plot none.
TEST(HistoryChartsTest, HoveringABarShowsItsDateAndMinutesPerProgramme) {
  history_window::ChartView view(
      history_window::MakeChart(history_window::HistoryChart::MinutesPerDay, Data(MarchUses(), kMarch)));
  view.resize(kArea.size().toSize());
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  const ChartGeometry geometry = view.chart().Geometry(QRectF(view.rect()), view.Style());
  const auto tipAt = [&view](QPoint point) {
    QTest::mouseMove(&view, point);
    QHelpEvent help(QEvent::ToolTip, point, view.mapToGlobal(point));
    QApplication::sendEvent(&view, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  const auto inColumn = [&geometry](long column, double minutes) {
    return QPoint(static_cast<int>(BarX(geometry, column, Programme::LightTherapy)),
                  static_cast<int>(geometry.plot.bottom() - minutes / geometry.yTop * geometry.plot.height()));
  };
  EXPECT_EQ(tipAt(inColumn(1, 5)), "2024-03-02\nSleep induction: 0 min\nLight therapy: 30 min");
  EXPECT_EQ(view.hovered(), 1);
  // Above the bars of the 1st, still in its column.
  EXPECT_EQ(tipAt(inColumn(0, 22)), "2024-03-01\nSleep induction: 15 min\nLight therapy: 0 min");
  EXPECT_EQ(view.hovered(), 0);
  // Left of the plot, over the axis labels: no column, no tooltip.
  tipAt(QPoint(static_cast<int>(geometry.plot.left()) - 10, inColumn(0, 5).y()));
  EXPECT_EQ(view.hovered(), -1);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
  // The hovered column is shaded; the others keep the white background.
  QTest::mouseMove(&view, inColumn(5, 20));
  const QImage shot = view.grab().toImage();
  const int y = inColumn(5, 22).y();
  EXPECT_NE(shot.pixel(static_cast<int>(BarX(geometry, 5, Programme::SleepInduction)), y),
            qRgb(255, 255, 255));
  EXPECT_EQ(shot.pixel(static_cast<int>(BarX(geometry, 6, Programme::SleepInduction)), y),
            qRgb(255, 255, 255));
}

}  // namespace
}  // namespace ombrel::tests
