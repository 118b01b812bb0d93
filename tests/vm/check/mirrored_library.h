// The device library seen through a second firmware model: every report the
// device accepted is also handed to `model`, so the model holds what the
// device on the wire should hold and each input report can be compared
// with it byte for byte.
#pragma once

#include "device/hid_library.h"
#include "device/virtual/virtual_ombrel.h"

namespace ombrel::vmcheck {

class MirroredLibrary final : public device::HidLibrary {
 public:
  MirroredLibrary(device::HidLibrary& inner, device::VirtualOmbrel& model)
      : inner_(inner), model_(model) {}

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
  device::VirtualOmbrel& model_;
};

}  // namespace ombrel::vmcheck
