// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/virtual/self_test_unit.h"

#include "device/hid_constants.h"

namespace ombrel::device {

// A running phase counts as acknowledged once phaseMs_ has passed since it started, and only while
// acknowledges_ is set; with acknowledges_ false, Reported stays on kSelfTestBusy and Command
// never advances past the phase.
bool SelfTestUnit::Acknowledged(std::uint64_t nowMs) const {
  return mode_ == Mode::Running && acknowledges_ && nowMs - startedMs_ >= phaseMs_;
}

void SelfTestUnit::Command(std::uint8_t testState, std::uint64_t nowMs) {
  if (testState == kTestStateAbort) {
    mode_ = Mode::Idle;
    return;
  }
  if (testState != kTestStateNextStep) return;
  if (mode_ == Mode::Idle) {
    phase_ = 0;
  } else if (Acknowledged(nowMs)) {
    // Wraps after the last phase: with four phases, phase 3 is followed by phase 0.
    phase_ = static_cast<std::uint8_t>((phase_ + 1) % kSelfTestPhases);
  } else {
    return;  // the running phase finishes first
  }
  mode_ = Mode::Running;
  startedMs_ = nowMs;
}

std::uint8_t SelfTestUnit::Reported(std::uint64_t nowMs, std::uint8_t idleValue) const {
  if (mode_ == Mode::Idle) return idleValue;
  if (!Acknowledged(nowMs)) return kSelfTestBusy;
  // The acknowledgement is the phase index shifted by the offset, e.g. phase 2 with offset 0x10
  // reports 0x12.
  return static_cast<std::uint8_t>(phase_ + acknowledgementOffset_);
}

}  // namespace ombrel::device
