// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual Ombrel's firmware: it takes output and feature reports,
// answers input report requests and puts out its measurement records as
// interrupt reports. It knows reports as bytes only, not the device library,
// so any transport (the virtual library, a /dev/uhid bridge) can carry it.
// Its report layouts are its own, not settings_reports.h: the independent check of that codec.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "device/hid_constants.h"
#include "device/virtual/monotonic_clock.h"
#include "device/virtual/record_sender.h"
#include "device/virtual/self_test_unit.h"
#include "device/virtual/virtual_ombrel_state.h"

namespace ombrel::device {

struct VirtualOmbrelBehaviour {
  bool clockRunning = true;
  // Time between two measurement reports after a send command.
  std::uint32_t recordIntervalMs = 2;
  // How long each self-test phase runs before the device acknowledges it.
  std::uint32_t selfTestPhaseMs = 300;
  bool acknowledgesSelfTest = true;
  // Added to the phase index of each acknowledgement: a firmware that counts
  // its phases otherwise than the tool.
  std::uint8_t selfTestAcknowledgementOffset = 0;
};

class VirtualOmbrel {
 public:
  VirtualOmbrel(MonotonicClock clock, VirtualOmbrelState initial = {},
                VirtualOmbrelBehaviour behaviour = {});

  // Output reports 0x01..0x07, byte 0 the ID; bytes the span does not reach
  // read as 0. False: not an output report of the Ombrel.
  bool HandleOutputReport(std::span<const std::uint8_t> report);

  // Input reports 0x08..0x0E: fills bytes 1..7 as far as the span reaches for
  // the ID in byte 0. False: not an input report of the Ombrel.
  bool AnswerInputReport(std::span<std::uint8_t> report);

  // Feature report 0x11, the measurement command. False: another ID.
  bool HandleFeatureReport(std::span<const std::uint8_t> report);

  // The next measurement report that is due, taken off the queue.
  std::optional<InterruptReport> TakeDueInterruptReport();
  std::size_t PendingInterruptReports() const { return sender_.Pending(); }

  // The state brought up to the present time.
  const VirtualOmbrelState& State();
  // Measurement lists as the device would have recorded them.
  void SetMeasurements(std::vector<MeasurementRecord> sleepInduction,
                       std::vector<MeasurementRecord> lightTherapy);

  void SetAcknowledgesSelfTest(bool acknowledges);
  void SetRecordInterval(std::uint32_t ms) { behaviour_.recordIntervalMs = ms; }

 private:
  void CatchUp();
  void WriteClock(std::span<const std::uint8_t> report);
  void WriteStatus(std::span<const std::uint8_t> report);
  using ReportBytes = std::array<std::uint8_t, kOmbrelReportSize>;
  void Fill(std::uint8_t reportId, ReportBytes& answer) const;
  void FillStatus(ReportBytes& answer) const;

  MonotonicClock clock_;
  VirtualOmbrelState state_;
  VirtualOmbrelBehaviour behaviour_;
  SelfTestUnit selfTest_;
  RecordSender sender_;
  std::uint64_t nowMs_ = 0;
  std::uint64_t subSecondMs_ = 0;
};

}  // namespace ombrel::device
