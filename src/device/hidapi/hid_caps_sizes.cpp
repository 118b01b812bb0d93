// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/hid_caps_sizes.h"

namespace ombrel::device {

// Both count the ID byte whether or not the device numbers its reports.
ReportSizes ReportSizesFromCaps(const HidCapsLengths& caps) {
  return ReportSizes{
      .output = caps.outputReportByteLength,
      .input = caps.inputReportByteLength,
      .feature = caps.featureReportByteLength,
  };
}

}  // namespace ombrel::device
