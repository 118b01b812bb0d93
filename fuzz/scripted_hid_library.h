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

#include "device/no_device_hid_library.h"

namespace ombrel::fuzz {

class ScriptedHidLibrary final : public device::NoDeviceHidLibrary {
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

 protected:
  void Answer(device::HidCall& call) override;

 private:
  void CountDevices(device::HidCall& call);
  void AnswerDeviceString(device::HidCall& call);
  void AnswerOpenString(device::HidCall& call);
  void OpenDevice(device::HidCall& call);
  void CloseDevice(device::HidCall& call);
  void AnswerVersion(device::HidCall& call);
  std::uint16_t ReportSize(device::HidDevice device, std::uint16_t& kept);
  std::uint32_t MaxReportRequest(device::HidDevice device);
  device::HidStatus TakeOutputReport(device::HidDevice device,
                                     std::span<const std::uint8_t> report);
  device::HidStatus TakeFeatureReport(device::HidDevice device,
                                      std::span<const std::uint8_t> report);
  device::HidStatus AnswerControlRead(device::HidDevice device, std::span<std::uint8_t> report);
  void AnswerInterruptRead(device::HidCall& call);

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
