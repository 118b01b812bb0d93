// The fourteen settings report operations, in any order, against a library
// whose report sizes, statuses and report bytes come from the input. Every
// write and every failed read leave the record as it was; a read that
// succeeds, written straight back, gives the device its own bytes again.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "device/device_record.h"
#include "device/report_operations.h"
#include "fuzz_check.h"
#include "scripted_hid_library.h"

namespace {

using ombrel::device::DeviceRecord;
using ombrel::device::ReportOperations;
using ombrel::fuzz::ScriptedHidLibrary;

// The device's own range of the alarm time: outside it the dawn shift is
// not undone exactly, and no device sends such a time.
constexpr std::uint8_t kAlarmMinuteByte = 2;
constexpr std::uint8_t kAlarmHourByte = 3;
constexpr std::uint8_t kMinutesPerHour = 60;
constexpr std::uint8_t kHoursPerDay = 24;

struct Operation {
  bool (ReportOperations::*run)();
  bool isRead;
  // The write whose report the read's report mirrors, and how many payload
  // bytes the two share; null for writes and for the usage report.
  bool (ReportOperations::*outputTwin)();
  std::size_t sharedPayloadBytes;
};

constexpr Operation kOperations[] = {
    {&ReportOperations::WriteClock, false, nullptr, 0},
    {&ReportOperations::WriteCentury, false, nullptr, 0},
    {&ReportOperations::WriteAlarm, false, nullptr, 0},
    {&ReportOperations::WriteSettings, false, nullptr, 0},
    {&ReportOperations::WriteStatus, false, nullptr, 0},
    {&ReportOperations::WriteLedTest, false, nullptr, 0},
    {&ReportOperations::SendUsageReset, false, nullptr, 0},
    {&ReportOperations::ReadClock, true, &ReportOperations::WriteClock, 7},
    {&ReportOperations::ReadCentury, true, &ReportOperations::WriteCentury, 1},
    {&ReportOperations::ReadAlarm, true, &ReportOperations::WriteAlarm, 7},
    {&ReportOperations::ReadSettings, true, &ReportOperations::WriteSettings, 7},
    {&ReportOperations::ReadStatus, true, &ReportOperations::WriteStatus, 5},
    {&ReportOperations::ReadLedTest, true, &ReportOperations::WriteLedTest, 6},
    {&ReportOperations::ReadUsage, true, nullptr, 0},
};

bool AlarmWithinDay(const std::vector<std::uint8_t>& report) {
  return report[kAlarmMinuteByte] < kMinutesPerHour && report[kAlarmHourByte] < kHoursPerDay;
}

// Writes `record` through the twin to a sane Ombrel and compares the bytes
// it sends with those the read received.
void CheckWrittenBack(const Operation& operation, const DeviceRecord& record,
                      const std::vector<std::uint8_t>& received) {
  if (operation.outputTwin == &ReportOperations::WriteAlarm && !AlarmWithinDay(received)) return;
  FuzzedDataProvider silence(nullptr, 0);
  ScriptedHidLibrary saneOmbrel(silence);
  ombrel::device::HidDevice handle = saneOmbrel.OpenWithoutScript();
  DeviceRecord copy = record;
  ReportOperations echo(saneOmbrel, handle, copy);
  FUZZ_CHECK((echo.*operation.outputTwin)());
  const auto& sent = saneOmbrel.lastSentReport();
  FUZZ_CHECK(std::equal(sent.begin() + 1, sent.begin() + 1 + operation.sharedPayloadBytes,
                        received.begin() + 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  DeviceRecord record;
  const std::vector<std::uint8_t> start = input.ConsumeBytes<std::uint8_t>(sizeof record);
  if (!start.empty()) std::memcpy(&record, start.data(), start.size());

  ScriptedHidLibrary library(input);
  ombrel::device::HidDevice handle = library.OpenWithoutScript();
  ReportOperations operations(library, handle, record);
  while (input.remaining_bytes() > 0) {
    const Operation& operation =
        kOperations[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kOperations) - 1)];
    const DeviceRecord before = record;
    const bool succeeded = (operations.*operation.run)();
    if (!operation.isRead || !succeeded) {
      FUZZ_CHECK(record == before);
    } else if (operation.outputTwin != nullptr) {
      CheckWrittenBack(operation, record, library.lastInputReport());
    }
  }
  return 0;
}
