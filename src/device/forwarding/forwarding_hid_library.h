// SPDX-License-Identifier: GPL-3.0-or-later
// A device library that passes every call on to another one. Layers that
// watch or record the traffic derive from it and override only the calls
// they look at, calling the base for the rest. Only the tests, the checks
// and the benchmarks link it; the product has no use for it.
#pragma once

#include "device/hid_library.h"

namespace ombrel::device {

class ForwardingHidLibrary : public HidLibrary {
 public:
  explicit ForwardingHidLibrary(HidLibrary& inner) : inner_(inner) {}

  std::uint32_t GetNumHidDevices(std::uint16_t vendorId, std::uint16_t productId) override;
  HidStatus GetHidString(std::uint32_t index, std::uint16_t vendorId, std::uint16_t productId,
                         std::uint8_t type, std::span<char> buffer) override;
  HidStatus GetString(HidDevice device, std::uint8_t type, std::span<char> buffer) override;
  HidStatus Open(HidDevice* device, std::uint32_t index, std::uint16_t vendorId,
                 std::uint16_t productId, std::uint32_t inputBufferCount) override;
  void SetTimeouts(HidDevice device, std::uint32_t getReportTimeoutMs,
                   std::uint32_t setReportTimeoutMs) override;
  bool IsOpened(HidDevice device) override;
  HidStatus Close(HidDevice device) override;
  HidGuid GetHidGuid() override;
  HidStatus GetHidLibraryVersion(HidLibraryVersion* version) override;
  std::uint16_t GetOutputReportBufferLength(HidDevice device) override;
  std::uint16_t GetInputReportBufferLength(HidDevice device) override;
  std::uint16_t GetFeatureReportBufferLength(HidDevice device) override;
  std::uint32_t GetMaxReportRequest(HidDevice device) override;
  HidStatus SetOutputReport_Interrupt(HidDevice device,
                                      std::span<const std::uint8_t> report) override;
  HidStatus SetFeatureReport_Control(HidDevice device,
                                     std::span<const std::uint8_t> report) override;
  HidStatus GetInputReport_Control(HidDevice device, std::span<std::uint8_t> report) override;
  HidStatus GetInputReport_Interrupt(HidDevice device, std::span<std::uint8_t> buffer,
                                     std::uint32_t reportCount,
                                     std::uint32_t* bytesReturned) override;

 protected:
  HidLibrary& inner() const { return inner_; }

 private:
  HidLibrary& inner_;
};

}  // namespace ombrel::device
