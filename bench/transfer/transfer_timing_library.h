// The transfer benchmark's device library: passes every call on to the
// virtual library and notes, on the steady clock, when the first send
// command reached the device and when the read that emptied the device's
// queue of records returned.
#pragma once

#include <chrono>
#include <optional>

#include "device/hid_library.h"
#include "device/virtual/virtual_ombrel.h"

namespace ombrel::bench {

using SteadyTime = std::chrono::steady_clock::time_point;

class TransferTimingLibrary final : public device::HidLibrary {
 public:
  // `firmware` is the device behind `inner` whose records are timed.
  TransferTimingLibrary(device::HidLibrary& inner, const device::VirtualOmbrel& firmware)
      : inner_(inner), firmware_(firmware) {}

  const std::optional<SteadyTime>& commandSent() const { return commandSent_; }
  const std::optional<SteadyTime>& lastRecordRead() const { return lastRecordRead_; }

  std::uint32_t GetNumHidDevices(std::uint16_t vendorId, std::uint16_t productId) override;
  device::HidStatus GetHidString(std::uint32_t index, std::uint16_t vendorId,
                                 std::uint16_t productId, std::uint8_t type,
                                 std::span<char> buffer) override;
  device::HidStatus GetString(device::HidDevice device, std::uint8_t type,
                              std::span<char> buffer) override;
  device::HidStatus Open(device::HidDevice* device, std::uint32_t index, std::uint16_t vendorId,
                         std::uint16_t productId, std::uint32_t inputBufferCount) override;
  void SetTimeouts(device::HidDevice device, std::uint32_t getReportTimeoutMs,
                   std::uint32_t setReportTimeoutMs) override;
  bool IsOpened(device::HidDevice device) override;
  device::HidStatus Close(device::HidDevice device) override;
  device::HidGuid GetHidGuid() override;
  device::HidStatus GetHidLibraryVersion(device::HidLibraryVersion* version) override;
  std::uint16_t GetOutputReportBufferLength(device::HidDevice device) override;
  std::uint16_t GetInputReportBufferLength(device::HidDevice device) override;
  std::uint16_t GetFeatureReportBufferLength(device::HidDevice device) override;
  std::uint32_t GetMaxReportRequest(device::HidDevice device) override;
  device::HidStatus SetOutputReport_Interrupt(device::HidDevice device,
                                              std::span<const std::uint8_t> report) override;
  device::HidStatus SetFeatureReport_Control(device::HidDevice device,
                                             std::span<const std::uint8_t> report) override;
  device::HidStatus GetInputReport_Control(device::HidDevice device,
                                           std::span<std::uint8_t> report) override;
  device::HidStatus GetInputReport_Interrupt(device::HidDevice device,
                                             std::span<std::uint8_t> buffer,
                                             std::uint32_t reportCount,
                                             std::uint32_t* bytesReturned) override;

 private:
  device::HidLibrary& inner_;
  const device::VirtualOmbrel& firmware_;
  std::optional<SteadyTime> commandSent_;
  std::optional<SteadyTime> lastRecordRead_;
};

}  // namespace ombrel::bench
