// SPDX-License-Identifier: GPL-3.0-or-later
// The hidapi backend's system side on Linux: report sizes from the sysfs
// report descriptor, open failures from errno.
#include <cerrno>

#include "device/hidapi/hidapi_system.h"
#include "device/hidapi/linux/sysfs_report_descriptor.h"

namespace ombrel::device {

std::optional<ReportSizes> SystemReportSizes(const std::string& path) {
  const auto descriptor = ReadReportDescriptor(path);
  if (!descriptor) return std::nullopt;
  return ComputeReportSizes(*descriptor);
}

void ClearOpenFailure() { errno = 0; }

// hid_open_path leaves open(2)'s errno; it tells a missing node from a
// node the user may not open (no udev rule for the Ombrel).
HidStatus LastOpenFailure() {
  switch (errno) {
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

}  // namespace ombrel::device
