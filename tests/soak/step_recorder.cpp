// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/step_recorder.h"

#include <utility>

#include "main_window/main_dialog.h"

namespace ombrel::testing {

// Hands back what the step collected and leaves an empty record, so each step's traffic is seen
// once.
StepTraffic StepRecorder::TakeStepTraffic() { return std::exchange(step_, {}); }

// Counts add up across calls, but each call reseeds the garbage generator.
void StepRecorder::GarbleNextAnswers(std::uint32_t count, std::uint64_t seed) {
  answersToGarble_ += count;
  garbage_.seed(seed);
}

// Notes the report ID asked for (the buffer's first byte, or 0 when the buffer is empty) for After
// to mark; every call is let through.
bool StepRecorder::Before(device::HidCall& call) {
  if (call.operation == device::HidOperation::GetInputReport_Control) {
    wantedId_ = call.buffer.empty() ? 0 : call.buffer[0];
  }
  return true;
}

void StepRecorder::After(device::HidCall& call) {
  if (call.operation == device::HidOperation::SetOutputReport_Interrupt) {
    OutputReportSent(call.sent);
  } else if (call.operation == device::HidOperation::GetInputReport_Control) {
    InputReportAnswered(call.buffer, call.status);
  }
}

void StepRecorder::OutputReportSent(std::span<const std::uint8_t> report) {
  // Every send counts, answered or not: a write leaving early is the fault.
  ++totals_.outputReports;
  SentOutputReport sent{report.empty() ? std::uint8_t{0} : report[0]};
  if (main_ != nullptr) {
    sent.spinCountdown = main_->spinCountdown;
    sent.typingCountdown = main_->typingCountdown;
  }
  step_.sent.push_back(sent);
}

// Failed reads neither mark their ID nor use up the garble budget. A garbled answer keeps byte 0,
// its report ID, and has every later byte replaced.
void StepRecorder::InputReportAnswered(std::span<std::uint8_t> report, device::HidStatus status) {
  if (status != device::kHidSuccess) {
    ++totals_.failedReads;
    return;
  }
  ++totals_.answeredReads;
  step_.answeredInputIds.set(wantedId_);
  if (answersToGarble_ == 0) return;
  --answersToGarble_;
  ++totals_.garbledAnswers;
  for (std::size_t i = 1; i < report.size(); ++i) report[i] = static_cast<std::uint8_t>(garbage_());
}

}  // namespace ombrel::testing
