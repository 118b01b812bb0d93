// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <thread>
#include <vector>

#include "checks.h"
#include "device/measurement_reports.h"
#include "timed_call.h"

namespace ombrel::vmcheck {
namespace {

using std::chrono::milliseconds;

// Several calls each: the first leaves the kernel waiting seconds for the
// reply, the later ones find the device's worker still held by it.
constexpr int kCallsPerKind = 3;
// A command byte the firmware ignores, so the model stays comparable
// whether or not a silent device took it.
constexpr std::uint8_t kIgnoredMeasurementCommand = 0;
// The kernel gives up on an unanswered request after five seconds.
constexpr milliseconds kAnswersAgainWithin{8000};
// This is the pause between polls in CheckAnswersAgain, which allows roughly 8000 / 50 = 160
// attempts at most, fewer when each read itself takes time.
constexpr milliseconds kRetryInterval{50};

// The longest read and the longest write seen while the device is silent, kept only for the
// closing note.
struct Longest {
  milliseconds read{0};
  milliseconds write{0};
};

void CheckSilentReads(CheckContext& context, Longest& longest) {
  // The limit is the library's time-out plus the slack from the options; a 1000 ms time-out with
  // 500 ms slack allows 1500 ms.
  const milliseconds limit = milliseconds(device::kReadTimeoutMs) + context.options.slack;
  for (int call = 1; call <= kCallsPerKind; ++call) {
    ReportBytes report{device::kReportClockIn};
    device::HidStatus status = device::kHidSuccess;
    const milliseconds took =
        TimeOf([&] { status = context.library->GetInputReport_Control(context.handle, report); });
    longest.read = std::max(longest.read, took);
    // A silent device must make the request fail and return within the limit; a successful status
    // fails the check.
    context.log.Expect(status != device::kHidSuccess && took <= limit,
                       "silent device: input report request " + std::to_string(call),
                       Milliseconds(took) + ", status " + std::to_string(status));
  }
  const std::uint16_t reportSize = context.library->GetInputReportBufferLength(context.handle);
  const std::uint32_t maxReports = context.library->GetMaxReportRequest(context.handle);
  std::vector<std::uint8_t> buffer(std::size_t{reportSize} * maxReports);
  for (int call = 1; call <= kCallsPerKind; ++call) {
    std::uint32_t bytes = 0;
    device::HidStatus status = device::kHidSuccess;
    const milliseconds took = TimeOf([&] {
      status =
          context.library->GetInputReport_Interrupt(context.handle, buffer, maxReports, &bytes);
    });
    longest.read = std::max(longest.read, took);
    // Unlike the control request, the interrupt read must report a time-out specifically, with no
    // bytes delivered.
    context.log.Expect(status == device::kHidReadTimedOut && bytes == 0 && took <= limit,
                       "silent device: interrupt read " + std::to_string(call),
                       Milliseconds(took) + ", status " + std::to_string(status) + ", " +
                           std::to_string(bytes) + " bytes");
  }
}

void CheckSilentWrites(CheckContext& context, Longest& longest) {
  const milliseconds limit = milliseconds(device::kWriteTimeoutMs) + context.options.slack;
  // The century the device already holds: taken or not, nothing changes.
  ReportBytes century{device::kReportCenturyOut};
  // Byte 1, right after the report ID, is copied from the model's expected century input report,
  // so an accepted write changes nothing.
  century[1] = ExpectedInputReport(context, device::kReportCenturyIn)[1];
  device::HidStatus status = device::kHidSuccess;
  milliseconds took =
      TimeOf([&] { status = context.library->SetOutputReport_Interrupt(context.handle, century); });
  longest.write = std::max(longest.write, took);
  // Only the timing is checked here, since the write may or may not be taken by the silent device.
  context.log.Expect(took <= limit, "silent device: output report",
                     Milliseconds(took) + ", status " + std::to_string(status));

  ReportBytes command{};
  // Command byte 0 is encoded into an empty report so that the model stays comparable whether or
  // not the device takes it.
  device::EncodeMeasurementCommand(kIgnoredMeasurementCommand, command);
  took =
      TimeOf([&] { status = context.library->SetFeatureReport_Control(context.handle, command); });
  longest.write = std::max(longest.write, took);
  // The feature report, unlike the output report, must fail as well as return within the limit.
  context.log.Expect(status != device::kHidSuccess && took <= limit,
                     "silent device: feature report",
                     Milliseconds(took) + ", status " + std::to_string(status));
}

void CheckAnswersAgain(CheckContext& context) {
  const auto start = std::chrono::steady_clock::now();
  bool answered = false;
  // The loop polls the clock input report until one read succeeds or 8 s have passed, covering the
  // kernel's five-second wait on requests still pending.
  while (!answered && std::chrono::steady_clock::now() - start < kAnswersAgainWithin) {
    answered = ReadInputReport(context, device::kReportClockIn).has_value();
    if (!answered) std::this_thread::sleep_for(kRetryInterval);
  }
  const auto waited =
      std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);
  context.log.Expect(answered, "device answers again after \"talk\"",
                     "after " + Milliseconds(waited));
  // Once the device answers, the settings report is compared with the model to show that the
  // silence changed no state.
  ExpectInputReport(context, device::kReportSettingsIn, "input report 0x0b after the silence");
}

}  // namespace

void CheckTimeouts(CheckContext& context) {
  // If the "silent" command fails, the whole check is skipped, including "talk".
  if (!context.Command("silent", "silent device")) return;
  Longest longest;
  CheckSilentReads(context, longest);
  CheckSilentWrites(context, longest);
  context.log.Note("longest read " + Milliseconds(longest.read) + " (time-out " +
                   std::to_string(device::kReadTimeoutMs) + " ms), longest write " +
                   Milliseconds(longest.write) + " (time-out " +
                   std::to_string(device::kWriteTimeoutMs) + " ms), slack " +
                   Milliseconds(context.options.slack));
  // The device is made to answer again only after both kinds of silent calls have been timed.
  if (!context.Command("talk", "device answers again after \"talk\"")) return;
  CheckAnswersAgain(context);
}

}  // namespace ombrel::vmcheck
