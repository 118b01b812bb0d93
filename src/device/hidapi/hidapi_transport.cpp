// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/hidapi_transport.h"

#include <hidapi/hidapi.h>

#include "device/hidapi/hidapi_system.h"

namespace ombrel::device {

std::unique_ptr<HidTransport> HidapiTransport::Open(const std::string& path, HidStatus* failure) {
  // Clearing first means LastOpenFailure sees only what this hid_open_path left behind; *failure
  // is written only on failure.
  ClearOpenFailure();
  hid_device* device = hid_open_path(path.c_str());
  if (device == nullptr) {
    *failure = LastOpenFailure();
    return nullptr;
  }
  // Ownership of the hid_device passes to the new object, which closes it once in its destructor.
  return std::make_unique<HidapiTransport>(device);
}

HidapiTransport::~HidapiTransport() { hid_close(device_); }

int HidapiTransport::WriteOutputReport(std::span<const std::uint8_t> report) {
  // Every call passes the whole span and returns hidapi's result unchanged: a byte count or -1, as
  // HidTransport requires.
  return hid_write(device_, report.data(), report.size());
}

int HidapiTransport::SendFeatureReport(std::span<const std::uint8_t> report) {
  return hid_send_feature_report(device_, report.data(), report.size());
}

int HidapiTransport::GetInputReport(std::span<std::uint8_t> report) {
  return hid_get_input_report(device_, report.data(), report.size());
}

int HidapiTransport::ReadInputReport(std::span<std::uint8_t> report, int timeoutMs) {
  // A timeout of 0 bytes read is passed through as 0, which callers take as "no report came in
  // time".
  return hid_read_timeout(device_, report.data(), report.size(), timeoutMs);
}

}  // namespace ombrel::device
