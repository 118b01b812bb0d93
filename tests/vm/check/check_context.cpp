// SPDX-License-Identifier: GPL-3.0-or-later
#include "check_context.h"

#include <cstdio>
#include <thread>

namespace ombrel::vmcheck {

// How long the bridge may take to answer one command.
constexpr std::chrono::milliseconds kCommandAnswerTime{5000};
// At most 20 attempts with 20 ms pauses: about 400 ms of pauses in all, plus the time the attempts
// themselves take.
constexpr int kAttempts = 20;
constexpr std::chrono::milliseconds kPauseBetweenAttempts{20};

// Returns the 1-based number of the attempt that succeeded, e.g. 3 when the third call returned
// true; there is a pause after every failure, the last one included.
int TryRepeatedly(const std::function<bool()>& attempt) {
  for (int made = 1; made <= kAttempts; ++made) {
    if (attempt()) return made;
    std::this_thread::sleep_for(kPauseBetweenAttempts);
  }
  return 0;
}

// Only a failure is logged; on success the caller logs its own verdict.
bool CheckContext::Command(const std::string& command, const std::string& check) {
  std::string error;
  if (bridge.Send(command, kCommandAnswerTime, error)) return true;
  log.Fail(check, "the bridge did not carry out \"" + command + "\": " + error);
  return false;
}

std::optional<ReportBytes> ReadInputReport(CheckContext& context, std::uint8_t reportId) {
  // The first byte carries the report ID and the remaining bytes start as zero, the form in which
  // the call takes its buffer.
  ReportBytes report{reportId};
  if (context.library->GetInputReport_Control(context.handle, report) != device::kHidSuccess) {
    return std::nullopt;
  }
  return report;
}

ReportBytes ExpectedInputReport(CheckContext& context, std::uint8_t reportId) {
  ReportBytes report{reportId};
  // The model fills the same buffer as the firmware would answer it.
  context.model->AnswerInputReport(report);
  return report;
}

void ExpectInputReport(CheckContext& context, std::uint8_t reportId, const std::string& check) {
  std::optional<ReportBytes> received;
  const int attempts = TryRepeatedly([&] {
    // Overwritten on each attempt, so after the loop it holds the last attempt's result.
    received = ReadInputReport(context, reportId);
    return received.has_value();
  });
  if (!received) {
    context.log.Fail(check, "every request failed");
    return;
  }
  // The model's report is built only once the device has answered; the whole kOmbrelReportSize
  // bytes are compared.
  const ReportBytes expected = ExpectedInputReport(context, reportId);
  std::string shown = HexBytes(received->data(), received->size());
  if (attempts > 1) shown += " (answered at attempt " + std::to_string(attempts) + ")";
  // On a mismatch the detail holds both byte strings, the device's first.
  context.log.Expect(*received == expected, check,
                     *received == expected ? shown
                                           : shown + ", the firmware holds " +
                                                 HexBytes(expected.data(), expected.size()));
}

std::string ReportName(std::uint8_t reportId) {
  char name[8];
  // Two lowercase hex digits with a "0x" prefix: ID 11 gives "0x0b", which fits in the 8-byte
  // buffer with its terminator.
  std::snprintf(name, sizeof name, "0x%02x", reportId);
  return name;
}

}  // namespace ombrel::vmcheck
