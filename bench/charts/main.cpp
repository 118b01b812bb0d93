// SPDX-License-Identifier: GPL-3.0-or-later
// What the history charts cost as the archive grows: folding one device's
// uses into per-day sums, and painting each chart from them at the
// window's size, for 1k, 10k and 50k uses at four uses a day (two per
// programme), so the days shown grow with the uses.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "history_window/chart_model/chart_data.h"
#include "history_window/history_charts.h"

namespace {

using ombrel::history::ArchivedUse;
using ombrel::history::Programme;
namespace charts = ombrel::history_window;

constexpr int kUsesPerDay = 4;
const ombrel::history::CalendarDate kFirstDay{1990, 1, 1};

ArchivedUse UseOn(Programme programme, const ombrel::history::CalendarDate& date, int hour,
                  int minute, int seconds) {
  ArchivedUse use;
  use.programme = programme;
  // The device's two-digit year within its clock's century.
  use.clockCentury = date.year / 100 - 20;
  use.record = {static_cast<std::uint16_t>(hour * 100 + minute),
                static_cast<std::uint16_t>(date.month * 100 + date.year % 100),
                static_cast<std::uint8_t>(date.day), static_cast<std::uint16_t>(seconds)};
  return use;
}

// `count` uses, `perDay` a day from kFirstDay on.
std::vector<ArchivedUse> Uses(long count, long perDay = kUsesPerDay) {
  std::vector<ArchivedUse> uses;
  uses.reserve(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i) {
    const auto date = ombrel::history::AddDays(kFirstDay, i / perDay);
    const bool sleep = i % kUsesPerDay < 2;
    uses.push_back(UseOn(sleep ? Programme::SleepInduction : Programme::LightTherapy, date,
                         sleep ? 22 + static_cast<int>(i % 2) : 7, static_cast<int>(i % 60),
                         600 + static_cast<int>(i % 1200)));
  }
  return uses;
}

ombrel::history::DateRange AllOf(long count) {
  return {kFirstDay, ombrel::history::AddDays(kFirstDay, (count - 1) / kUsesPerDay)};
}

void FoldIntoDays(benchmark::State& state) {
  const auto uses = Uses(state.range(0));
  const auto range = AllOf(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(charts::BuildChartData(uses, range, {10, 10}, ombrel::history::kDefaultDaySplitMinute));
  }
  state.counters["days"] = static_cast<double>(range.Days());
}

// One chart painted at the window's size from its folded days.
void Paint(benchmark::State& state, charts::HistoryChart kind) {
  const auto uses = Uses(state.range(0));
  const auto range = AllOf(state.range(0));
  const auto data = std::make_shared<const charts::ChartData>(charts::BuildChartData(uses, range, {10, 10}, ombrel::history::kDefaultDaySplitMinute));
  const auto chart = charts::MakeChart(kind, data);
  QImage image(540, 340, QImage::Format_ARGB32_Premultiplied);
  QFont font = QApplication::font();
  font.setPixelSize(13);
  for (auto _ : state) {
    QPainter painter(&image);
    chart->Paint(painter, QRectF(image.rect()), {font, 1});
  }
  state.counters["days"] = static_cast<double>(range.Days());
  state.counters["columns"] = static_cast<double>(data->columns.size());
}

void PaintMinutesChart(benchmark::State& state) { Paint(state, charts::HistoryChart::MinutesPerDay); }
void PaintStartTimeChart(benchmark::State& state) { Paint(state, charts::HistoryChart::StartTimes); }

// The same year shown whatever the uses: the painting stays, the fold grows with them.
void FoldAndPaintAYear(benchmark::State& state) {
  constexpr long kDays = 365;
  const long perDay = (state.range(0) + kDays - 1) / kDays;
  const auto uses = Uses(state.range(0), perDay);
  const ombrel::history::DateRange range{kFirstDay, ombrel::history::AddDays(kFirstDay, kDays - 1)};
  QImage image(540, 340, QImage::Format_ARGB32_Premultiplied);
  QFont font = QApplication::font();
  font.setPixelSize(13);
  for (auto _ : state) {
    const auto data =
        std::make_shared<const charts::ChartData>(charts::BuildChartData(uses, range, {10, 10}, ombrel::history::kDefaultDaySplitMinute));
    QPainter painter(&image);
    for (charts::HistoryChart kind : charts::kHistoryCharts) {
      charts::MakeChart(kind, data)->Paint(painter, QRectF(image.rect()), {font, 1});
    }
  }
  state.counters["days"] = kDays;
}

void UsesArguments(benchmark::internal::Benchmark* benchmark) {
  for (long uses : {1000L, 10000L, 50000L}) benchmark->Arg(uses);
  benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(FoldIntoDays)->Apply(UsesArguments);
BENCHMARK(PaintMinutesChart)->Apply(UsesArguments);
BENCHMARK(PaintStartTimeChart)->Apply(UsesArguments);
BENCHMARK(FoldAndPaintAYear)->Apply(UsesArguments);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
