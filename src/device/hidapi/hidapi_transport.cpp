// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/hidapi_transport.h"

#include <hidapi/hidapi.h>

#include <cerrno>

namespace ombrel::device {
namespace {

// hid_open_path leaves open(2)'s errno; it tells a missing node from a
// node the user may not open (no udev rule for the Ombrel).
HidStatus OpenFailureStatus(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return kHidAccessDenied;
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return kHidDeviceNotFound;
    default:
      return kHidDeviceError;
  }
}

}  // namespace

std::unique_ptr<HidTransport> HidapiTransport::Open(const std::string& path, HidStatus* failure) {
  errno = 0;
  hid_device* device = hid_open_path(path.c_str());
  const int error = errno;
  if (device == nullptr) {
    *failure = OpenFailureStatus(error);
    return nullptr;
  }
  return std::make_unique<HidapiTransport>(device);
}

HidapiTransport::~HidapiTransport() { hid_close(device_); }

int HidapiTransport::WriteOutputReport(std::span<const std::uint8_t> report) {
  return hid_write(device_, report.data(), report.size());
}

int HidapiTransport::SendFeatureReport(std::span<const std::uint8_t> report) {
  return hid_send_feature_report(device_, report.data(), report.size());
}

int HidapiTransport::GetInputReport(std::span<std::uint8_t> report) {
  return hid_get_input_report(device_, report.data(), report.size());
}

int HidapiTransport::ReadInputReport(std::span<std::uint8_t> report, int timeoutMs) {
  return hid_read_timeout(device_, report.data(), report.size(), timeoutMs);
}

}  // namespace ombrel::device
