// SPDX-License-Identifier: GPL-3.0-or-later
// The settings report codec alone, report by report from its own table:
// what the report operations cost beyond the library call.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "device/hid_constants.h"
#include "device/settings_reports.h"

namespace ombrel::bench {
namespace {

// Dawn on, so the alarm report pays for its shift.
device::DeviceRecord DawnRecord() {
  device::DeviceRecord record;
  record.alarmMinute = 5, record.dawnEnabled = 1, record.ledRed = 0x1234;
  return record;
}

void BM_EncodeSettingsReport(benchmark::State& state, const device::SettingsReport* layout) {
  const device::DeviceRecord record = DawnRecord();
  std::array<std::uint8_t, device::kOmbrelReportSize> report{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(device::EncodeSettingsReport(*layout, record, report));
    benchmark::ClobberMemory();
  }
}

void BM_DecodeSettingsReport(benchmark::State& state, const device::SettingsReport* layout) {
  std::array<std::uint8_t, device::kOmbrelReportSize> report{};
  if (!device::EncodeSettingsReport(*layout, DawnRecord(), report)) {
    report = {layout->inputId, 1, 2, 3, 4, 5, 6, 7};
  }
  device::DeviceRecord record;
  for (auto _ : state) {
    benchmark::DoNotOptimize(device::DecodeSettingsReport(*layout, report, &record));
    benchmark::DoNotOptimize(record);
  }
}

// One pair per report of the codec's table, named after the report.
const bool kRegistered = [] {
  for (const device::SettingsReport* layout : device::SettingsReports()) {
    const std::string name(layout->name);
    if (layout->outputId != 0) {
      benchmark::RegisterBenchmark(("BM_EncodeSettingsReport/" + name).c_str(),
                                   BM_EncodeSettingsReport, layout);
    }
    benchmark::RegisterBenchmark(("BM_DecodeSettingsReport/" + name).c_str(),
                                 BM_DecodeSettingsReport, layout);
  }
  return true;
}();

}  // namespace
}  // namespace ombrel::bench
