// SPDX-License-Identifier: GPL-3.0-or-later
// The report sizes read from a device's HID report descriptor, which the
// device supplies: any bytes, items cut short, Pop without Push, sizes
// beyond 16 bits. Items that describe no report field must not change the
// sizes when put in front: an empty long item, and a Push right popped.
#include <cstdint>
#include <span>
#include <vector>

#include "device/hidapi/report_descriptor_sizes.h"
#include "fuzz_check.h"

namespace {

using ombrel::device::ComputeReportSizes;
using ombrel::device::ReportSizes;

constexpr std::uint8_t kEmptyLongItem[] = {0xFE, 0x00, 0x00};
constexpr std::uint8_t kPushThenPop[] = {0xA4, 0xB4};

ReportSizes SizesAfter(std::span<const std::uint8_t> prefix,
                       std::span<const std::uint8_t> descriptor) {
  std::vector<std::uint8_t> bytes(prefix.begin(), prefix.end());
  bytes.insert(bytes.end(), descriptor.begin(), descriptor.end());
  return ComputeReportSizes(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> descriptor(data, size);
  const ReportSizes sizes = ComputeReportSizes(descriptor);
  FUZZ_CHECK(SizesAfter(kEmptyLongItem, descriptor) == sizes);
  FUZZ_CHECK(SizesAfter(kPushThenPop, descriptor) == sizes);
  return 0;
}
