// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <string>
#include <vector>

#include "checks.h"
#include "device/report_operations.h"
#include "device/settings_reports.h"
#include "record_fields.h"

namespace ombrel::vmcheck {
namespace {

using device::DeviceRecord;
using device::ReportOperations;

// The input IDs of the settings reports, in the codec's order.
std::vector<std::uint8_t> SettingsInputReports() {
  // The IDs are collected from the codec's settings reports, so checks built on them follow
  // whatever reports the codec lists.
  std::vector<std::uint8_t> ids;
  for (const device::SettingsReport* report : device::SettingsReports()) {
    ids.push_back(report->inputId);
  }
  return ids;
}

// Each step carries the report ID and operation name used in the log line, plus the member
// function to call on a ReportOperations object.
struct WriteStep {
  std::uint8_t reportId;
  std::string_view operation;
  bool (ReportOperations::*write)();
};

// The steps run in this order, and each is logged separately, so a failed write does not stop the
// ones after it.
constexpr std::array<WriteStep, 7> kWriteSteps{{
    {device::kReportClockOut, "WriteClock", &ReportOperations::WriteClock},
    {device::kReportCenturyOut, "WriteCentury", &ReportOperations::WriteCentury},
    {device::kReportAlarmOut, "WriteAlarm", &ReportOperations::WriteAlarm},
    {device::kReportSettingsOut, "WriteSettings", &ReportOperations::WriteSettings},
    {device::kReportStatusOut, "WriteStatus", &ReportOperations::WriteStatus},
    {device::kReportLedTestOut, "WriteLedTest", &ReportOperations::WriteLedTest},
    {device::kReportUsageResetOut, "SendUsageReset", &ReportOperations::SendUsageReset},
}};

// These are the read counterparts of the write steps. ReadUsage stands in the place of the reset,
// whose effect appears as zeroed usage fields.
constexpr std::array<bool (ReportOperations::*)(), 7> kReadAll{
    &ReportOperations::ReadClock,    &ReportOperations::ReadCentury, &ReportOperations::ReadAlarm,
    &ReportOperations::ReadSettings, &ReportOperations::ReadStatus,  &ReportOperations::ReadLedTest,
    &ReportOperations::ReadUsage};

// Values the test scenario does not hold, with the alarm at 00:05 and dawn
// on, so the device holds 23:55 and the shift crosses midnight on the wire.
DeviceRecord RecordToWrite() {
  DeviceRecord record;
  record.clockSecond = 56, record.clockMinute = 34, record.clockHour = 12;
  record.clockWeekday = 4, record.clockDay = 27, record.clockMonth = 11, record.clockYear = 25;
  record.clockCentury = 1;
  record.alarmByte1 = 0x5A, record.alarmMinute = 5, record.alarmHour = 0;
  record.alarmByte4 = 0x44, record.alarmByte5 = 0x55, record.alarmFlags = 0x80 | 0x13;
  record.dawnEnabled = 1;
  record.sleepInductionMinutes = 40, record.melodyIndex = 6, record.languageIndex = 5;
  record.melodyTestOn = 1, record.lightTherapyOn = 1;
  record.intensityMaxPercent = 100, record.intensityMinPercent = 1;
  record.batteryConnectionCount = 201, record.batteryFullChargeCount = 99;
  record.ledDawnMode = 0, record.ledRgbMode = 1;
  record.ledRed = 0x1234, record.ledGreen = 0x56, record.ledBlue = 0x78;
  return record;
}

// What reading everything back must give: the record as written, with what
// the device reports of its own (idle self-test state, list lengths, usage
// cleared by the reset).
DeviceRecord RecordToReadBack(const CheckContext& context, DeviceRecord written) {
  // The fields that the writes do not set are filled with what the device reports by itself. The
  // list counts are the scenario's list sizes, narrowed to one byte.
  written.testState = context.config.state.testStateIdle;
  written.sleepInductionRecordCount =
      static_cast<std::uint8_t>(context.config.state.sleepInductionRecords.size());
  written.lightTherapyRecordCount =
      static_cast<std::uint8_t>(context.config.state.lightTherapyRecords.size());
  // All six usage fields are zero because SendUsageReset was among the writes.
  written.sleepInductionUsageMinutes = written.sleepInductionUsageHours = 0;
  written.sleepInductionUsageDays = written.lightTherapyUsageMinutes = 0;
  written.lightTherapyUsageHours = written.lightTherapyUsageDays = 0;
  return written;
}

// Each settings input report is compared with the model's expectation, and `when` tells the log
// lines of one pass from those of another.
void ExpectEveryInputReport(CheckContext& context, std::string_view when) {
  for (const std::uint8_t reportId : SettingsInputReports()) {
    ExpectInputReport(context, reportId,
                      "input report " + ReportName(reportId) + " " + std::string(when));
  }
}

}  // namespace

void CheckSettingsReports(CheckContext& context) {
  // Comparing before anything is written means that a mismatch after the writes points to the
  // writes rather than to the scenario.
  ExpectEveryInputReport(context, "as the scenario set it");

  const auto inputReports = SettingsInputReports();
  // The model's expected bytes are captured before the writes, since the model changes through
  // MirroredLibrary as each write succeeds.
  std::vector<ReportBytes> before(inputReports.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    before[i] = ExpectedInputReport(context, inputReports[i]);
  }
  DeviceRecord record = RecordToWrite();
  // The expected read-back is built from this copy, kept apart from the record handed to the write
  // operations.
  const DeviceRecord written = record;
  ReportOperations operations(*context.library, context.handle, record);
  for (const WriteStep& step : kWriteSteps) {
    context.log.Expect(
        (operations.*step.write)(),
        "output report " + ReportName(step.reportId) + " (" + std::string(step.operation) + ")",
        "sent");
  }
  // A write the firmware ignored would still pass the comparison below if
  // the scenario held these values already.
  for (std::size_t i = 0; i < before.size(); ++i) {
    const std::uint8_t reportId = inputReports[i];
    // Unchanged expected bytes mean the written values equal the scenario's, so an ignored write
    // could pass unnoticed; this is reported as a setup failure.
    if (before[i] == ExpectedInputReport(context, reportId)) {
      context.log.Fail("setup", "the scenario already holds what is written to " +
                                    ReportName(reportId) + "; change the scenario");
    }
  }
  ExpectEveryInputReport(context, "after the writes");

  DeviceRecord readBack;
  // readBack starts default-constructed and is filled only by the reads, so a field that no read
  // sets keeps its default and shows up as a difference.
  ReportOperations readOperations(*context.library, context.handle, readBack);
  bool allRead = true;
  for (const auto read : kReadAll) {
    // The read is called before `&& allRead`, so every read is attempted even after one has
    // failed. A result above zero from TryRepeatedly counts as success.
    allRead = TryRepeatedly([&] { return (readOperations.*read)(); }) > 0 && allRead;
  }
  // The differences are computed even if a read failed, but the message shows "a read failed"
  // first.
  const std::string differences = DifferingFields(readBack, RecordToReadBack(context, written));
  context.log.Expect(allRead && differences.empty(), "record read back by the report operations",
                     !allRead              ? "a read failed"
                     : differences.empty() ? "all fields"
                                           : differences);
}

}  // namespace ombrel::vmcheck
