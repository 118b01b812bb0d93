// SPDX-License-Identifier: GPL-3.0-or-later
// The texts built per item: a line of the patient dialog's lists (510 of
// them for two full lists) and the usage time of the parameters dialog.
#include <benchmark/benchmark.h>

#include "core/measurement_line.h"
#include "core/usage_time_text.h"

namespace ombrel::bench {
namespace {

void BM_FormatMeasurementLine(benchmark::State& state) {
  const device::MeasurementRecord use{2250, 317, 5, 1800};
  int lineNumber = 0;
  for (auto _ : state) {
    // Line numbers up to three digits, as two full lists have.
    lineNumber = lineNumber % 255 + 1;
    benchmark::DoNotOptimize(measurements::FormatMeasurementLine(lineNumber, use));
  }
}
BENCHMARK(BM_FormatMeasurementLine);

void BM_FormatUsageTime(benchmark::State& state) {
  std::uint8_t minutes = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(parameters::FormatUsageTime(1, 2, minutes));
    minutes = static_cast<std::uint8_t>((minutes + 1) % 60);
  }
}
BENCHMARK(BM_FormatUsageTime);

}  // namespace
}  // namespace ombrel::bench
