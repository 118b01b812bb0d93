// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/step_recorder.h"

#include <utility>

#include "main_window/main_dialog.h"

namespace ombrel::testing {

StepTraffic StepRecorder::TakeStepTraffic() { return std::exchange(step_, {}); }

void StepRecorder::GarbleNextAnswers(std::uint32_t count, std::uint64_t seed) {
  answersToGarble_ += count;
  garbage_.seed(seed);
}

void StepRecorder::OutputReportSent(std::span<const std::uint8_t> report,
                                    device::HidStatus /*status*/) {
  // Every send counts, answered or not: a write leaving early is the fault.
  ++totals_.outputReports;
  SentOutputReport sent{report.empty() ? std::uint8_t{0} : report[0]};
  if (main_ != nullptr) {
    sent.spinCountdown = main_->spinCountdown;
    sent.typingCountdown = main_->typingCountdown;
  }
  step_.sent.push_back(sent);
}

void StepRecorder::InputReportAnswered(std::uint8_t wantedId, std::span<std::uint8_t> report,
                                       device::HidStatus status) {
  if (status != device::kHidSuccess) {
    ++totals_.failedReads;
    return;
  }
  ++totals_.answeredReads;
  step_.answeredInputIds.set(wantedId);
  if (answersToGarble_ == 0) return;
  --answersToGarble_;
  ++totals_.garbledAnswers;
  for (std::size_t i = 1; i < report.size(); ++i) report[i] = static_cast<std::uint8_t>(garbage_());
}

}  // namespace ombrel::testing
