// SPDX-License-Identifier: GPL-3.0-or-later
// The settings report operations: build or read one report and move it to
// or from the record, against a library that costs next to nothing.
#include <benchmark/benchmark.h>

#include "codec/echo_hid_library.h"
#include "device/report_operations.h"

namespace ombrel::bench {
namespace {

using Operation = bool (device::ReportOperations::*)();

void BM_ReportOperation(benchmark::State& state, Operation operation) {
  EchoHidLibrary library;
  device::DeviceRecord record;
  device::HidDevice handle = nullptr;
  device::ReportOperations operations(library, handle, record);
  // Every input twin holds a report, so the reads succeed as on a device.
  operations.WriteClock();
  operations.WriteCentury();
  operations.WriteAlarm();
  operations.WriteSettings();
  operations.WriteStatus();
  operations.WriteLedTest();
  for (auto _ : state) {
    benchmark::DoNotOptimize((operations.*operation)());
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(BM_ReportOperation, WriteClock, &device::ReportOperations::WriteClock);
BENCHMARK_CAPTURE(BM_ReportOperation, WriteAlarm, &device::ReportOperations::WriteAlarm);
BENCHMARK_CAPTURE(BM_ReportOperation, WriteSettings, &device::ReportOperations::WriteSettings);
BENCHMARK_CAPTURE(BM_ReportOperation, WriteLedTest, &device::ReportOperations::WriteLedTest);
BENCHMARK_CAPTURE(BM_ReportOperation, ReadClock, &device::ReportOperations::ReadClock);
BENCHMARK_CAPTURE(BM_ReportOperation, ReadCentury, &device::ReportOperations::ReadCentury);
BENCHMARK_CAPTURE(BM_ReportOperation, ReadAlarm, &device::ReportOperations::ReadAlarm);
BENCHMARK_CAPTURE(BM_ReportOperation, ReadSettings, &device::ReportOperations::ReadSettings);
BENCHMARK_CAPTURE(BM_ReportOperation, ReadStatus, &device::ReportOperations::ReadStatus);
BENCHMARK_CAPTURE(BM_ReportOperation, ReadLedTest, &device::ReportOperations::ReadLedTest);
BENCHMARK_CAPTURE(BM_ReportOperation, ReadUsage, &device::ReportOperations::ReadUsage);

}  // namespace
}  // namespace ombrel::bench
