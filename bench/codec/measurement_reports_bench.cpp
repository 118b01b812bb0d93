// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement protocol: one record report each way, and the walk over a
// full interrupt read (32 reports), the transfer's per-poll work.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "device/hid_constants.h"
#include "device/measurement_reports.h"

namespace ombrel::bench {
namespace {

// In the field layout the other benches fill (hour*100+minute, month*100+two-digit year, day,
// seconds), this is one use at 22:50 on day 5 of month 3 of year 17, lasting 1800 seconds.
constexpr device::MeasurementRecord kUse{2250, 317, 5, 1800};

void BM_EncodeMeasurementRecord(benchmark::State& state) {
  // One zeroed report, reused by every iteration, so only the encoder's own stores are timed.
  std::array<std::uint8_t, device::kOmbrelReportSize> report{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        device::EncodeMeasurementRecord(device::kReportSleepInductionRecord, kUse, report));
    // Makes the stores into `report` count as observed, so they cannot be dropped as dead writes.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_EncodeMeasurementRecord);

void BM_DecodeMeasurementRecord(benchmark::State& state) {
  std::array<std::uint8_t, device::kOmbrelReportSize> report{};
  // Encoded once outside the loop, so each decode reads the same valid record report; this
  // encode's result is not checked.
  device::EncodeMeasurementRecord(device::kReportSleepInductionRecord, kUse, report);
  device::MeasurementRecord record;
  for (auto _ : state) {
    benchmark::DoNotOptimize(device::DecodeMeasurementRecord(report, &record));
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_DecodeMeasurementRecord);

void BM_WalkFullInterruptRead(benchmark::State& state) {
  constexpr std::size_t kReports = device::kOmbrelMaxReportRequest;
  std::vector<std::uint8_t> buffer(kReports * device::kOmbrelReportSize);
  for (std::size_t i = 0; i < kReports; ++i) {
    device::EncodeMeasurementRecord(
        i % 2 == 0 ? device::kReportSleepInductionRecord : device::kReportLightTherapyRecord, kUse,
        std::span(buffer).subspan(i * device::kOmbrelReportSize, device::kOmbrelReportSize));
  }
  // The sink adds up the durations so its work cannot be optimised away; the sum keeps growing
  // across iterations and wraps as an unsigned value.
  std::uint32_t durations = 0;
  const device::MeasurementSink sink = [&durations](std::uint8_t,
                                                    const device::MeasurementRecord& record) {
    durations += record.durationSeconds;
  };
  for (auto _ : state) {
    benchmark::DoNotOptimize(device::WalkMeasurementReports(
        buffer, static_cast<std::uint32_t>(buffer.size()), device::kOmbrelReportSize, sink));
  }
  benchmark::DoNotOptimize(durations);
  // Counts reports, not walks, so the reported rate is reports per second.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kReports));
}
BENCHMARK(BM_WalkFullInterruptRead);

}  // namespace
}  // namespace ombrel::bench
