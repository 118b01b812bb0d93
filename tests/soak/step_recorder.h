// SPDX-License-Identifier: GPL-3.0-or-later
// Notes, for the step under way, what the soak's invariants ask of the
// traffic: the input reports that came back with status 0 (the only way the
// device may change the record) and the countdowns standing when each
// output report left. It can also make the device answer garbage.
#pragma once

#include <bitset>
#include <cstdint>
#include <random>
#include <vector>

#include "device/wrapping_hid_library.h"

namespace ombrel {
class CHID_OmbrelDlg;
}

namespace ombrel::testing {

struct SentOutputReport {
  std::uint8_t id = 0;
  int spinCountdown = 0;
  int typingCountdown = 0;
};

struct StepTraffic {
  std::bitset<256> answeredInputIds;  // control reads with status 0, by report ID
  std::vector<SentOutputReport> sent;
};

struct TrafficTotals {
  std::uint64_t answeredReads = 0;
  std::uint64_t failedReads = 0;
  std::uint64_t outputReports = 0;
  std::uint64_t garbledAnswers = 0;
};

class StepRecorder final : public device::WrappingHidLibrary {
 public:
  using WrappingHidLibrary::WrappingHidLibrary;

  // The dialog whose countdowns each output report is noted with; null
  // between sessions.
  void WatchCountdownsOf(const CHID_OmbrelDlg* main) { main_ = main; }
  // What the step since the last call saw; starts the next step empty.
  StepTraffic TakeStepTraffic();
  const TrafficTotals& totals() const { return totals_; }

  // The next `count` control reads the device answers carry random bytes
  // after their report ID, as a confused firmware would send.
  void GarbleNextAnswers(std::uint32_t count, std::uint64_t seed);

 protected:
  bool Before(device::HidCall& call) override;
  void After(device::HidCall& call) override;

 private:
  void OutputReportSent(std::span<const std::uint8_t> report);
  void InputReportAnswered(std::span<std::uint8_t> report, device::HidStatus status);

  // The ID the caller asked for in the control read under way.
  std::uint8_t wantedId_ = 0;
  const CHID_OmbrelDlg* main_ = nullptr;
  StepTraffic step_;
  TrafficTotals totals_;
  std::uint32_t answersToGarble_ = 0;
  std::mt19937_64 garbage_;
};

}  // namespace ombrel::testing
