// SPDX-License-Identifier: GPL-3.0-or-later
// The scenario loader over any text, then the tool's own traffic against
// every virtual Ombrel a scenario describes, whatever report sizes, faults
// and lists it gives them. A refused scenario says why; an accepted one
// loads into an empty library and its devices answer without crashing.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "device/device_record.h"
#include "device/hid_constants.h"
#include "device/measurement_reports.h"
#include "device/report_operations.h"
#include "device/virtual/monotonic_clock.h"
#include "device/virtual/scenario.h"
#include "device/virtual/virtual_hid_library.h"
#include "fuzz_check.h"

namespace {

using namespace ombrel::device;

// A few devices are enough to reach every per-device path.
constexpr std::uint32_t kMaxDevicesExercised = 4;
// Enough reads for a list sent one record every few milliseconds.
constexpr int kInterruptReads = 8;
constexpr std::uint64_t kReadIntervalMs = 10;

void ReadEveryReport(ReportOperations& operations) {
  operations.ReadClock();
  operations.ReadCentury();
  operations.ReadAlarm();
  operations.ReadSettings();
  operations.ReadStatus();
  operations.ReadLedTest();
  operations.ReadUsage();
}

void WriteEveryReport(ReportOperations& operations) {
  operations.WriteClock();
  operations.WriteCentury();
  operations.WriteAlarm();
  operations.WriteSettings();
  operations.WriteStatus();
  operations.WriteLedTest();
  operations.SendUsageReset();
}

void SendMeasurementCommand(HidLibrary& library, HidDevice handle, std::uint8_t command) {
  std::vector<std::uint8_t> report(library.GetFeatureReportBufferLength(handle));
  if (EncodeMeasurementCommand(command, report)) library.SetFeatureReport_Control(handle, report);
}

// The patient dialog's interrupt read, with its cap on the report count.
void ReadMeasurementRecords(HidLibrary& library, HidDevice handle) {
  const std::uint16_t reportSize = library.GetInputReportBufferLength(handle);
  const std::uint32_t reportCount =
      std::min(library.GetMaxReportRequest(handle), kInputBufferCount);
  std::vector<std::uint8_t> buffer(std::size_t{reportSize} * reportCount);
  if (buffer.empty()) return;
  std::uint32_t bytesReturned = 0;
  const HidStatus status =
      library.GetInputReport_Interrupt(handle, buffer, reportCount, &bytesReturned);
  if (status != kHidSuccess && status != kHidReadTimedOut) return;
  FUZZ_CHECK(bytesReturned <= buffer.size());
  WalkMeasurementReports(buffer, bytesReturned, reportSize, nullptr);
}

void ExerciseDevice(VirtualHidLibrary& library, ManualMonotonicClock& clock, std::uint32_t index) {
  char path[kPathBufferSize] = {};
  char product[kProductBufferSize] = {};
  library.GetHidString(index, kOmbrelVendorId, kOmbrelProductId, kHidPathString, path);
  library.GetHidString(index, kOmbrelVendorId, kOmbrelProductId, kHidProductString, product);
  HidDevice handle = nullptr;
  if (library.Open(&handle, index, kOmbrelVendorId, kOmbrelProductId, kInputBufferCount) !=
      kHidSuccess) {
    return;
  }
  library.SetTimeouts(handle, kReadTimeoutMs, kWriteTimeoutMs);
  DeviceRecord record;
  ReportOperations operations(library, handle, record);
  ReadEveryReport(operations);
  WriteEveryReport(operations);
  SendMeasurementCommand(library, handle, kSendSleepInductionRecords);
  SendMeasurementCommand(library, handle, kSendLightTherapyRecords);
  for (int read = 0; read < kInterruptReads; ++read) {
    clock.Advance(kReadIntervalMs);
    ReadMeasurementRecords(library, handle);
  }
  SendMeasurementCommand(library, handle, kEraseSleepInductionRecords);
  SendMeasurementCommand(library, handle, kEraseLightTherapyRecords);
  record.testState = kTestStateNextStep;
  operations.WriteStatus();
  operations.ReadStatus();
  library.Close(handle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<VirtualDeviceConfig> devices;
  std::string error;
  if (!ParseScenario(text, &devices, &error)) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  ManualMonotonicClock clock;
  VirtualHidLibrary library(clock.Source());
  FUZZ_CHECK(LoadScenario(text, library, &error));
  FUZZ_CHECK(library.DevicePaths().size() == devices.size());
  const std::uint32_t attached =
      std::min(library.GetNumHidDevices(kOmbrelVendorId, kOmbrelProductId), kMaxDevicesExercised);
  for (std::uint32_t index = 0; index < attached; ++index) ExerciseDevice(library, clock, index);
  return 0;
}
