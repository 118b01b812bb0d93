// SPDX-License-Identifier: GPL-3.0-or-later
// HidTransport over one hidapi device handle.
#pragma once

#include <memory>
#include <string>

#include "device/hid_library.h"
#include "device/hidapi/hid_transport.h"

struct hid_device_;

namespace ombrel::device {

class HidapiTransport final : public HidTransport {
 public:
  // The device at `path`, or nullptr with the reason in *failure.
  static std::unique_ptr<HidTransport> Open(const std::string& path, HidStatus* failure);

  explicit HidapiTransport(hid_device_* device) : device_(device) {}
  ~HidapiTransport() override;
  HidapiTransport(const HidapiTransport&) = delete;
  HidapiTransport& operator=(const HidapiTransport&) = delete;

  int WriteOutputReport(std::span<const std::uint8_t> report) override;
  int SendFeatureReport(std::span<const std::uint8_t> report) override;
  int GetInputReport(std::span<std::uint8_t> report) override;
  int ReadInputReport(std::span<std::uint8_t> report, int timeoutMs) override;

 private:
  hid_device_* device_;
};

}  // namespace ombrel::device
