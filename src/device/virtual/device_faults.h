// SPDX-License-Identifier: GPL-3.0-or-later
// Faults a virtual device can be told to show: failing calls at chosen
// points of the library, and a damaged interrupt stream.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "device/hid_library.h"

namespace ombrel::device {

enum class FaultPoint {
  ReadPath,     // GetHidString / GetString of the path
  ReadProduct,  // GetHidString / GetString of the product
  Open,
  Close,          // the handle is released all the same
  OutputReport,   // SetOutputReport_Interrupt
  FeatureReport,  // SetFeatureReport_Control
  InputReport,    // GetInputReport_Control
  InterruptRead,  // GetInputReport_Interrupt; kHidReadTimedOut returns 0 bytes
};

std::string_view FaultPointName(FaultPoint point);
std::optional<FaultPoint> FaultPointFromName(std::string_view name);

class DeviceFaults {
 public:
  // The next `calls` calls at `point` answer `status`; with `reportId`, only
  // calls carrying that report ID count.
  void FailNext(FaultPoint point, std::uint32_t calls, HidStatus status,
                std::optional<std::uint8_t> reportId = std::nullopt);
  // Every call at `point` (of `reportId`, if given) answers `status`.
  void FailAlways(FaultPoint point, HidStatus status,
                  std::optional<std::uint8_t> reportId = std::nullopt);

  // The next `count` measurement reports the device sends never arrive.
  void LoseInterruptReports(std::uint32_t count) { lostReports_ += count; }
  // A report of another kind arrives ahead of the next measurement report.
  void InjectInterruptReport(std::vector<std::uint8_t> report);

  void Clear();

  // For the library: the status a fault gives this call, if one applies;
  // a counted fault is used up by it.
  std::optional<HidStatus> Take(FaultPoint point,
                                std::optional<std::uint8_t> reportId = std::nullopt);
  // True when the device's next measurement report is to be lost.
  bool TakeLostReport();
  std::optional<std::vector<std::uint8_t>> TakeInjectedReport();

 private:
  struct Rule {
    FaultPoint point;
    HidStatus status;
    std::optional<std::uint8_t> reportId;
    std::optional<std::uint32_t> callsLeft;  // none: every call
  };
  std::vector<Rule> rules_;
  std::uint32_t lostReports_ = 0;
  std::deque<std::vector<std::uint8_t>> injectedReports_;
};

}  // namespace ombrel::device
