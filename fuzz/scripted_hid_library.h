// SPDX-License-Identifier: GPL-3.0-or-later
// A device library whose every answer is read from the fuzz input: device
// count, strings of any bytes with or without their NUL, report sizes (0,
// below 8, above 64), statuses, report contents and interrupt byte counts.
// The device count and each device string, once given, are given again
// unless the input asks for a new answer, so the tool can find a device it
// has listed. An exhausted input answers as a sane Ombrel would: size 8,
// status 0, zeroed reports. It also checks what the tool hands it: every report
// buffer has the size the library last gave for its kind, byte 0 holds the
// report ID, and input buffers arrive zeroed.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "device/hid_library.h"

namespace ombrel::fuzz {

class ScriptedHidLibrary final : public device::HidLibrary {
 public:
  explicit ScriptedHidLibrary(FuzzedDataProvider& script) : script_(script) {}

  // Opens the device without asking the script and returns its handle.
  // Every call with another handle, or after Close, gets the answers of a
  // closed device (size 0, invalid handle) without reading input.
  device::HidDevice OpenWithoutScript();

  // The last input report a successful GetInputReport_Control returned.
  const std::vector<std::uint8_t>& lastInputReport() const { return lastInputReport_; }
  // The last output or feature report the tool sent, whatever the status.
  const std::vector<std::uint8_t>& lastSentReport() const { return lastSentReport_; }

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
  device::HidDevice Handle() const;
  bool IsOpenHandle(device::HidDevice device) const;
  device::HidStatus NextStatus();
  std::uint16_t NextReportSize();
  device::HidStatus FillString(std::span<char> buffer);
  void FillInterruptReports(std::span<std::uint8_t> buffer, std::uint32_t reportCount,
                            std::uint16_t reportSize, std::uint32_t* bytesReturned);

  FuzzedDataProvider& script_;
  bool opened_ = false;
  std::optional<std::uint32_t> deviceCount_;
  // The last successful string of each device index and string type.
  std::map<std::pair<std::uint32_t, std::uint8_t>, std::vector<char>> strings_;
  std::uint16_t outputSize_ = 0;
  std::uint16_t inputSize_ = 0;
  std::uint16_t featureSize_ = 0;
  std::uint32_t maxReportRequest_ = 0;
  std::vector<std::uint8_t> lastInputReport_;
  std::vector<std::uint8_t> lastSentReport_;
};

}  // namespace ombrel::fuzz
