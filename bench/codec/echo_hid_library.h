// SPDX-License-Identifier: GPL-3.0-or-later
// A device library that answers each input report with what its output twin
// last carried, as the Ombrel does, and costs next to nothing: the report
// operations' own work is what the benchmarks see.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "device/hid_constants.h"
#include "device/no_device_hid_library.h"

namespace ombrel::bench {

class EchoHidLibrary final : public device::NoDeviceHidLibrary {
 protected:
  void Answer(device::HidCall& call) override {
    using device::HidOperation;
    call.status = device::kHidSuccess;
    switch (call.operation) {
      case HidOperation::GetNumHidDevices:
      case HidOperation::IsOpened:
        call.value = 1;
        return;
      case HidOperation::Close:
      case HidOperation::GetHidLibraryVersion:
      case HidOperation::SetFeatureReport_Control:
        return;
      case HidOperation::GetOutputReportBufferLength:
      case HidOperation::GetInputReportBufferLength:
      case HidOperation::GetFeatureReportBufferLength:
        call.value = kSize;
        return;
      case HidOperation::GetMaxReportRequest:
        call.value = device::kOmbrelMaxReportRequest;
        return;
      case HidOperation::SetOutputReport_Interrupt:
        call.status = Keep(call.sent);
        return;
      case HidOperation::GetInputReport_Control:
        call.status = Echo(call.buffer);
        return;
      case HidOperation::GetInputReport_Interrupt:
        *call.bytesReturned = 0;
        call.status = device::kHidReadTimedOut;
        return;
      default:
        AnswerNoDevice(call);
        return;
    }
  }

 private:
  device::HidStatus Keep(std::span<const std::uint8_t> report) {
    if (report.empty() || report[0] >= kIds) return device::kHidDeviceError;
    Report& kept = reports_[report[0]];
    std::copy_n(report.begin(), std::min(report.size(), kept.size()), kept.begin());
    return device::kHidSuccess;
  }
  device::HidStatus Echo(std::span<std::uint8_t> report) const {
    if (report.empty() || report[0] < device::kInputTwinOffset) return device::kHidDeviceError;
    const std::uint8_t twin = report[0] - device::kInputTwinOffset;
    if (twin >= kIds) return device::kHidDeviceError;
    const Report& kept = reports_[twin];
    std::copy_n(kept.begin() + 1, std::min(report.size(), kept.size()) - 1, report.begin() + 1);
    return device::kHidSuccess;
  }

  static constexpr std::uint16_t kSize = device::kOmbrelReportSize;
  // Output report IDs run up to the usage reset; the input twins reach 0x0E.
  static constexpr std::uint8_t kIds = device::kReportUsageIn - device::kInputTwinOffset + 1;
  using Report = std::array<std::uint8_t, kSize>;
  std::array<Report, kIds> reports_{};
};

}  // namespace ombrel::bench
