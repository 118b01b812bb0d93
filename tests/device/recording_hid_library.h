// SPDX-License-Identifier: GPL-3.0-or-later
// A device library that records the reports it is given and answers input
// report requests from a table, to show the bytes on the wire.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "device/hid_constants.h"
#include "device/hid_library.h"

namespace ombrel::device::testing {

using Bytes = std::vector<std::uint8_t>;

class RecordingHidLibrary : public HidLibrary {
 public:
  std::uint16_t outputReportSize = 8;
  std::uint16_t inputReportSize = 8;
  std::uint16_t featureReportSize = 8;
  // The status every report transfer answers.
  HidStatus transferStatus = kHidSuccess;
  // Bytes 1.. of the input report of each ID.
  std::map<std::uint8_t, Bytes> inputPayloads;

  std::vector<Bytes> sentReports;    // output and feature reports, whole
  std::vector<Bytes> inputRequests;  // input report buffers as handed in
  int TransferCount() const { return static_cast<int>(sentReports.size() + inputRequests.size()); }

  std::uint32_t GetNumHidDevices(std::uint16_t, std::uint16_t) override { return 0; }
  HidStatus GetHidString(std::uint32_t, std::uint16_t, std::uint16_t, std::uint8_t,
                         std::span<char>) override {
    return kHidDeviceNotFound;
  }
  HidStatus GetString(HidDevice, std::uint8_t, std::span<char>) override {
    return kHidDeviceNotFound;
  }
  HidStatus Open(HidDevice*, std::uint32_t, std::uint16_t, std::uint16_t, std::uint32_t) override {
    return kHidDeviceNotFound;
  }
  void SetTimeouts(HidDevice, std::uint32_t, std::uint32_t) override {}
  bool IsOpened(HidDevice) override { return true; }
  HidStatus Close(HidDevice) override { return kHidSuccess; }
  HidGuid GetHidGuid() override { return kHidInterfaceClass; }
  HidStatus GetHidLibraryVersion(HidLibraryVersion*) override { return kHidSuccess; }
  std::uint16_t GetOutputReportBufferLength(HidDevice) override { return outputReportSize; }
  std::uint16_t GetInputReportBufferLength(HidDevice) override { return inputReportSize; }
  std::uint16_t GetFeatureReportBufferLength(HidDevice) override { return featureReportSize; }
  std::uint32_t GetMaxReportRequest(HidDevice) override { return 1; }

  HidStatus SetOutputReport_Interrupt(HidDevice, std::span<const std::uint8_t> report) override {
    sentReports.emplace_back(report.begin(), report.end());
    return transferStatus;
  }
  HidStatus SetFeatureReport_Control(HidDevice, std::span<const std::uint8_t> report) override {
    sentReports.emplace_back(report.begin(), report.end());
    return transferStatus;
  }
  // Fills the buffer even when failing, as a library may leave half a
  // transfer behind: only the caller's status check protects the record.
  HidStatus GetInputReport_Control(HidDevice, std::span<std::uint8_t> report) override {
    inputRequests.emplace_back(report.begin(), report.end());
    const auto payload = inputPayloads.find(report.empty() ? 0 : report[0]);
    if (payload != inputPayloads.end() && !report.empty()) {
      const std::size_t count = std::min(payload->second.size(), report.size() - 1);
      std::copy_n(payload->second.begin(), count, report.begin() + 1);
    }
    return transferStatus;
  }
  // Fails, leaving a counted buffer of sleep-induction records behind.
  HidStatus GetInputReport_Interrupt(HidDevice, std::span<std::uint8_t> buffer, std::uint32_t,
                                     std::uint32_t* bytesReturned) override {
    const std::size_t slot = std::max<std::size_t>(inputReportSize, 1);
    for (std::size_t at = 0; at < buffer.size(); ++at) {
      buffer[at] = at % slot == 0 ? kReportSleepInductionRecord : std::uint8_t{0x2A};
    }
    if (bytesReturned != nullptr) *bytesReturned = static_cast<std::uint32_t>(buffer.size());
    return kHidDeviceError;
  }
};

}  // namespace ombrel::device::testing
