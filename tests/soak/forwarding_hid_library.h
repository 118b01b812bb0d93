// SPDX-License-Identifier: GPL-3.0-or-later
// A device library that passes every call on to another one and brackets
// each call with two hooks, so a layer of the soak bench can watch the
// traffic (time it, note what came back) without restating the contract.
#pragma once

#include <cstdint>
#include <span>

#include "device/hid_library.h"

namespace ombrel::testing {

// What a call does, as far as waiting on the device goes.
enum class LibraryCall {
  Bookkeeping,  // enumeration, strings, open, close, sizes, version
  ControlRead,
  InterruptRead,
  OutputReport,
  FeatureReport,
};

bool IsRead(LibraryCall call);
bool IsWrite(LibraryCall call);

class ForwardingHidLibrary : public device::HidLibrary {
 public:
  explicit ForwardingHidLibrary(device::HidLibrary& inner) : inner_(inner) {}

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

 protected:
  // Around every call, on the caller's thread.
  virtual void CallStarted(LibraryCall /*call*/) {}
  virtual void CallEnded(LibraryCall /*call*/) {}

  // Hooks with the traffic itself, after the inner library answered.
  virtual void TimeoutsSet(std::uint32_t /*readMs*/, std::uint32_t /*writeMs*/) {}
  virtual void OutputReportSent(std::span<const std::uint8_t> /*report*/,
                                device::HidStatus /*status*/) {}
  // `wantedId` is the ID the caller asked for; `report` may be changed
  // here, as a device answering other bytes would.
  virtual void InputReportAnswered(std::uint8_t /*wantedId*/, std::span<std::uint8_t> /*report*/,
                                   device::HidStatus /*status*/) {}

 private:
  template <typename Call>
  auto Bracket(LibraryCall kind, Call call);

  device::HidLibrary& inner_;
};

}  // namespace ombrel::testing
