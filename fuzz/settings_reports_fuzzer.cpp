// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "device/settings_reports.h"
#include "fuzz_check.h"
#include "scripted_hid_library.h"

namespace {

using ombrel::device::DeviceRecord;
using ombrel::device::RecordField;
using ombrel::device::ReportOperations;
using ombrel::device::SettingsReport;
using ombrel::fuzz::ScriptedHidLibrary;

// The device's own range of the alarm time: outside it the dawn shift is
// not undone exactly, and no device sends such a time.
constexpr unsigned kMinutesPerHour = 60;
constexpr unsigned kHoursPerDay = 24;

struct Operation {
  bool (ReportOperations::*run)();
  bool isRead;
  // The write whose report the read's report mirrors; null for writes and
  // for the usage report.
  bool (ReportOperations::*outputTwin)();
  // The report's layout; null for the usage reset, which carries no field.
  const SettingsReport* layout;
};

const Operation kOperations[] = {
    {&ReportOperations::WriteClock, false, nullptr, &ombrel::device::kClockReport},
    {&ReportOperations::WriteCentury, false, nullptr, &ombrel::device::kCenturyReport},
    {&ReportOperations::WriteAlarm, false, nullptr, &ombrel::device::kAlarmReport},
    {&ReportOperations::WriteSettings, false, nullptr, &ombrel::device::kSettingsReport},
    {&ReportOperations::WriteStatus, false, nullptr, &ombrel::device::kStatusReport},
    {&ReportOperations::WriteLedTest, false, nullptr, &ombrel::device::kLedTestReport},
    {&ReportOperations::SendUsageReset, false, nullptr, nullptr},
    {&ReportOperations::ReadClock, true, &ReportOperations::WriteClock,
     &ombrel::device::kClockReport},
    {&ReportOperations::ReadCentury, true, &ReportOperations::WriteCentury,
     &ombrel::device::kCenturyReport},
    {&ReportOperations::ReadAlarm, true, &ReportOperations::WriteAlarm,
     &ombrel::device::kAlarmReport},
    {&ReportOperations::ReadSettings, true, &ReportOperations::WriteSettings,
     &ombrel::device::kSettingsReport},
    {&ReportOperations::ReadStatus, true, &ReportOperations::WriteStatus,
     &ombrel::device::kStatusReport},
    {&ReportOperations::ReadLedTest, true, &ReportOperations::WriteLedTest,
     &ombrel::device::kLedTestReport},
    {&ReportOperations::ReadUsage, true, nullptr, &ombrel::device::kUsageReport},
};

// The byte of `layout` that carries `field` as it is.
std::size_t ByteOf(const SettingsReport& layout, RecordField field) {
  for (const auto& byte : layout.bytes) {
    if (byte.field == field) return byte.index;
  }
  return 0;
}

bool AlarmWithinDay(const std::vector<std::uint8_t>& report) {
  const SettingsReport& alarm = ombrel::device::kAlarmReport;
  return report[ByteOf(alarm, RecordField::alarmMinute)] < kMinutesPerHour &&
         report[ByteOf(alarm, RecordField::alarmHour)] < kHoursPerDay;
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
  const std::size_t payloadEnd = operation.layout->BytesNeeded();
  FUZZ_CHECK(std::equal(sent.begin() + 1, sent.begin() + payloadEnd, received.begin() + 1));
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
