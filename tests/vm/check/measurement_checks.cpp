// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <thread>
#include <vector>

#include "checks.h"
#include "device/measurement_reports.h"

namespace ombrel::vmcheck {
namespace {

using device::MeasurementRecord;
using Clock = std::chrono::steady_clock;

// Records come one every few milliseconds; this is far beyond a whole list.
constexpr std::chrono::milliseconds kListArrivesWithin{5000};
// How long to go on reading after a list is whole, so a surplus shows.
constexpr std::chrono::milliseconds kQuietAfterList{200};
// A read that failed outright is tried again after this pause.
constexpr std::chrono::milliseconds kRetryAfterFailure{10};

// Records are sorted by the report ID they arrived in, and Total counts both lists together, so
// ReadRecords stops on the overall count even when records land in the wrong list.
struct ReceivedLists {
  std::vector<MeasurementRecord> sleepInduction;
  std::vector<MeasurementRecord> lightTherapy;
  std::size_t Total() const { return sleepInduction.size() + lightTherapy.size(); }
};

// The buffer takes the device's feature report length before the command is encoded into it; the
// result is false if encoding fails or the control transfer returns anything but success.
bool SendCommand(CheckContext& context, std::uint8_t command) {
  std::vector<std::uint8_t> report(context.library->GetFeatureReportBufferLength(context.handle));
  if (!device::EncodeMeasurementCommand(command, report)) return false;
  return context.library->SetFeatureReport_Control(context.handle, report) == device::kHidSuccess;
}

// Interrupt reads as the patient dialog makes them, until `expected` records
// came and a quiet spell followed, or the time is up.
ReceivedLists ReadRecords(CheckContext& context, std::size_t expected) {
  const std::uint16_t reportSize = context.library->GetInputReportBufferLength(context.handle);
  const std::uint32_t maxReports = context.library->GetMaxReportRequest(context.handle);
  // One interrupt read can return several reports at once, so the buffer holds reportSize times
  // maxReports bytes; 64-byte reports with a maximum of 8 per request would give 512 bytes.
  std::vector<std::uint8_t> buffer(std::size_t{reportSize} * maxReports);
  ReceivedLists lists;
  const Clock::time_point deadline = Clock::now() + kListArrivesWithin;
  // Stays empty until `expected` records have come. Once it is set, the loop ends at the quiet
  // spell's end and no longer at the deadline, even if that end falls after the deadline.
  std::optional<Clock::time_point> quietUntil;
  while (Clock::now() < (quietUntil ? *quietUntil : deadline)) {
    std::uint32_t bytes = 0;
    const device::HidStatus status =
        context.library->GetInputReport_Interrupt(context.handle, buffer, maxReports, &bytes);
    // A time-out still falls through to the walk below with whatever `bytes` the call reported;
    // only other failures skip the walk and pause.
    if (status != device::kHidSuccess && status != device::kHidReadTimedOut) {
      std::this_thread::sleep_for(kRetryAfterFailure);
      continue;
    }
    // Any report ID other than the sleep induction record goes into lightTherapy, so a stray ID
    // shows up as a light therapy record rather than vanishing.
    device::WalkMeasurementReports(
        buffer, bytes, reportSize, [&](std::uint8_t reportId, const MeasurementRecord& record) {
          (reportId == device::kReportSleepInductionRecord ? lists.sleepInduction
                                                           : lists.lightTherapy)
              .push_back(record);
        });
    // With `expected` 0, as in the drain in CheckList, the quiet spell begins after the first
    // read, so the call lasts about one read plus 200 ms.
    if (!quietUntil && lists.Total() >= expected) quietUntil = Clock::now() + kQuietAfterList;
  }
  return lists;
}

// The result reads as "2 record(s) [a b c d] [a b c d]", with the fields in the order hourMinute,
// monthYear, day, durationSeconds.
std::string Describe(const std::vector<MeasurementRecord>& records) {
  std::string text = std::to_string(records.size()) + " record(s)";
  for (const MeasurementRecord& record : records) {
    text += " [" + std::to_string(record.hourMinute) + " " + std::to_string(record.monthYear) +
            " " + std::to_string(record.day) + " " + std::to_string(record.durationSeconds) + "]";
  }
  return text;
}

void CheckList(CheckContext& context, std::uint8_t command, std::uint8_t reportId,
               const std::vector<MeasurementRecord>& stored) {
  const std::string check = "interrupt records " + ReportName(reportId);
  // This check's handle was open while ombrelctl downloaded: the kernel gave
  // it a copy of those records too. They are not this command's answer.
  const ReceivedLists earlier = ReadRecords(context, 0);
  if (earlier.Total() > 0) {
    context.log.Note("records left from an earlier download, set aside: " +
                     std::to_string(earlier.Total()));
  }
  // If sending fails, the failure is logged and nothing is read, so no answer is judged for a
  // command that never went out.
  if (!context.log.Expect(SendCommand(context, command),
                          "measurement command " + std::to_string(command) + " (send)",
                          "feature report " + ReportName(device::kReportMeasurementCommand))) {
    return;
  }
  // Reading goes on until as many records as the device stores have come, then for a further quiet
  // spell, so surplus records are caught as well.
  const ReceivedLists received = ReadRecords(context, stored.size());
  const bool sleepList = reportId == device::kReportSleepInductionRecord;
  const std::vector<MeasurementRecord>& asked =
      sleepList ? received.sleepInduction : received.lightTherapy;
  const std::vector<MeasurementRecord>& other =
      sleepList ? received.lightTherapy : received.sleepInduction;
  // Passes only when the asked list equals the stored one element for element and in order, and
  // the other list received nothing. The stored list is added to the detail only when the two
  // differ.
  context.log.Expect(asked == stored && other.empty(), check,
                     asked == stored ? Describe(asked)
                                     : Describe(asked) + ", the device stores " + Describe(stored));
}

// A failed send is logged, but the status report is still compared. The model saw the erase only
// if the feature report succeeded, because MirroredLibrary mirrors successful calls only.
void CheckErase(CheckContext& context, std::uint8_t command) {
  context.log.Expect(SendCommand(context, command),
                     "measurement command " + std::to_string(command) + " (erase)", "sent");
  ExpectInputReport(context, device::kReportStatusIn,
                    "record counts after erase command " + std::to_string(command));
}

}  // namespace

// Both lists are downloaded before either is erased; erasing first would leave nothing to compare.
void CheckMeasurements(CheckContext& context) {
  const device::VirtualOmbrelState& stored = context.config.state;
  // Fail does not return here, so the checks below still run against the scenario as it stands.
  if (stored.sleepInductionRecords.empty() || stored.lightTherapyRecords.empty()) {
    context.log.Fail("setup", "the scenario needs records in both lists");
  }
  CheckList(context, device::kSendSleepInductionRecords, device::kReportSleepInductionRecord,
            stored.sleepInductionRecords);
  CheckList(context, device::kSendLightTherapyRecords, device::kReportLightTherapyRecord,
            stored.lightTherapyRecords);
  CheckErase(context, device::kEraseSleepInductionRecords);
  CheckErase(context, device::kEraseLightTherapyRecords);
}

}  // namespace ombrel::vmcheck
