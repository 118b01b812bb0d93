// SPDX-License-Identifier: GPL-3.0-or-later
// The firmware's self-test: each testState 0xFF starts the next of four
// phases, which reports a busy value until it has run its time and then the
// phase index as its acknowledgement; 0xEF aborts.
#pragma once

#include <cstdint>

namespace ombrel::device {

// What report 0x0C carries while a phase runs: outside the acknowledgements.
inline constexpr std::uint8_t kSelfTestBusy = 0xFE;
inline constexpr std::uint8_t kSelfTestPhases = 4;

class SelfTestUnit {
 public:
  // Handles the testState byte of report 0x05; other values than the two
  // commands are the tool's echo of an earlier state and change nothing.
  void Command(std::uint8_t testState, std::uint64_t nowMs);

  // The testState report 0x0C carries.
  std::uint8_t Reported(std::uint64_t nowMs, std::uint8_t idleValue) const;

  void SetPhaseDuration(std::uint32_t ms) { phaseMs_ = ms; }
  void SetAcknowledges(bool acknowledges) { acknowledges_ = acknowledges; }
  void SetAcknowledgementOffset(std::uint8_t offset) { acknowledgementOffset_ = offset; }

 private:
  enum class Mode { Idle, Running };
  bool Acknowledged(std::uint64_t nowMs) const;

  Mode mode_ = Mode::Idle;
  std::uint8_t phase_ = 0;
  std::uint64_t startedMs_ = 0;
  std::uint32_t phaseMs_ = 0;
  bool acknowledges_ = true;
  std::uint8_t acknowledgementOffset_ = 0;
};

}  // namespace ombrel::device
