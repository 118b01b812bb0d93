// SPDX-License-Identifier: GPL-3.0-or-later
// The report lengths Windows' HID class driver gives for a device (its
// HIDP_CAPS), in the backend's terms.
#pragma once

#include <cstdint>

#include "device/hidapi/report_descriptor_sizes.h"

namespace ombrel::device {

// HIDP_CAPS' InputReportByteLength, OutputReportByteLength and
// FeatureReportByteLength: the largest report of each kind with its ID byte
// (always counted, 0 when there is none), or 0 when the device has no such report.
struct HidCapsLengths {
  std::uint16_t inputReportByteLength = 0;
  std::uint16_t outputReportByteLength = 0;
  std::uint16_t featureReportByteLength = 0;
};

// The same sizes the report descriptor gives on Linux, so both systems size
// buffers alike.
ReportSizes ReportSizesFromCaps(const HidCapsLengths& caps);

}  // namespace ombrel::device
