// SPDX-License-Identifier: GPL-3.0-or-later
// The report sizes of a HID device, computed from its report descriptor,
// because hidapi on hidraw does not tell them.
#pragma once

#include <cstdint>
#include <span>

namespace ombrel::device {

// Largest report of each kind in bytes, report ID byte included (0 when the
// descriptor declares no report of that kind).
struct ReportSizes {
  std::uint16_t output = 0;
  std::uint16_t input = 0;
  std::uint16_t feature = 0;

  bool Empty() const { return output == 0 && input == 0 && feature == 0; }
  friend bool operator==(const ReportSizes&, const ReportSizes&) = default;
};

// Parses any bytes: items cut short by the end of the buffer are ignored, and
// sizes that would not fit 16 bits are held at the largest value that does.
ReportSizes ComputeReportSizes(std::span<const std::uint8_t> descriptor);

}  // namespace ombrel::device
