// SPDX-License-Identifier: GPL-3.0-or-later
// A device library that answers each input report with what its output twin
// last carried, as the Ombrel does, and costs next to nothing: the report
// operations' own work is what the benchmarks see.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "device/hid_constants.h"
#include "device/hid_library.h"

namespace ombrel::bench {

class EchoHidLibrary final : public device::HidLibrary {
 public:
  std::uint32_t GetNumHidDevices(std::uint16_t, std::uint16_t) override { return 1; }
  device::HidStatus GetHidString(std::uint32_t, std::uint16_t, std::uint16_t, std::uint8_t,
                                 std::span<char>) override {
    return device::kHidDeviceNotFound;
  }
  device::HidStatus GetString(device::HidDevice, std::uint8_t, std::span<char>) override {
    return device::kHidDeviceNotFound;
  }
  device::HidStatus Open(device::HidDevice*, std::uint32_t, std::uint16_t, std::uint16_t,
                         std::uint32_t) override {
    return device::kHidDeviceNotFound;
  }
  void SetTimeouts(device::HidDevice, std::uint32_t, std::uint32_t) override {}
  bool IsOpened(device::HidDevice) override { return true; }
  device::HidStatus Close(device::HidDevice) override { return device::kHidSuccess; }
  device::HidGuid GetHidGuid() override { return device::kHidInterfaceClass; }
  device::HidStatus GetHidLibraryVersion(device::HidLibraryVersion*) override {
    return device::kHidSuccess;
  }
  std::uint16_t GetOutputReportBufferLength(device::HidDevice) override { return kSize; }
  std::uint16_t GetInputReportBufferLength(device::HidDevice) override { return kSize; }
  std::uint16_t GetFeatureReportBufferLength(device::HidDevice) override { return kSize; }
  std::uint32_t GetMaxReportRequest(device::HidDevice) override {
    return device::kOmbrelMaxReportRequest;
  }

  device::HidStatus SetOutputReport_Interrupt(device::HidDevice,
                                              std::span<const std::uint8_t> report) override {
    if (report.empty() || report[0] >= kIds) return device::kHidDeviceError;
    Report& kept = reports_[report[0]];
    std::copy_n(report.begin(), std::min(report.size(), kept.size()), kept.begin());
    return device::kHidSuccess;
  }
  device::HidStatus SetFeatureReport_Control(device::HidDevice,
                                             std::span<const std::uint8_t>) override {
    return device::kHidSuccess;
  }
  device::HidStatus GetInputReport_Control(device::HidDevice,
                                           std::span<std::uint8_t> report) override {
    if (report.empty() || report[0] < device::kInputTwinOffset) return device::kHidDeviceError;
    const std::uint8_t twin = report[0] - device::kInputTwinOffset;
    if (twin >= kIds) return device::kHidDeviceError;
    const Report& kept = reports_[twin];
    std::copy_n(kept.begin() + 1, std::min(report.size(), kept.size()) - 1, report.begin() + 1);
    return device::kHidSuccess;
  }
  device::HidStatus GetInputReport_Interrupt(device::HidDevice, std::span<std::uint8_t>,
                                             std::uint32_t, std::uint32_t* bytesReturned) override {
    *bytesReturned = 0;
    return device::kHidReadTimedOut;
  }

 private:
  static constexpr std::uint16_t kSize = device::kOmbrelReportSize;
  // Output report IDs run up to the usage reset; the input twins reach 0x0E.
  static constexpr std::uint8_t kIds = device::kReportUsageIn - device::kInputTwinOffset + 1;
  using Report = std::array<std::uint8_t, kSize>;
  std::array<Report, kIds> reports_{};
};

}  // namespace ombrel::bench
