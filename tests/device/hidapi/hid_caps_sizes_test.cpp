// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' capabilities and Linux' report descriptor must size a device's
// buffers alike: a report ID byte too many or too few breaks every transfer.
#include "device/hidapi/hid_caps_sizes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrel::device {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct CapsCase {
  std::string name;
  Bytes descriptor;      // what Linux reads from sysfs
  HidCapsLengths caps;   // what HidP_GetCaps gives for the same device on Windows
  ReportSizes expected;  // output, input, feature
};

class HidCapsSizesTest : public ::testing::TestWithParam<CapsCase> {};

TEST_P(HidCapsSizesTest, GiveTheSameSizesAsTheDescriptor) {
  const CapsCase& row = GetParam();
  EXPECT_EQ(ReportSizesFromCaps(row.caps), row.expected);
  EXPECT_EQ(ComputeReportSizes(row.descriptor), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, HidCapsSizesTest,
    ::testing::Values(
        // Output 0x01, input 0x08, feature 0x11, seven data bytes each.
        CapsCase{"OmbrelLike",
                 {0x75, 0x08, 0x85, 0x01, 0x95, 0x07, 0x91, 0x02, 0x85, 0x08, 0x95, 0x07, 0x81,
                  0x02, 0x85, 0x11, 0x95, 0x07, 0xB1, 0x02},
                 {.inputReportByteLength = 8, .outputReportByteLength = 8,
                  .featureReportByteLength = 8},
                 {8, 8, 8}},
        // Windows counts the ID byte even when the device does not number its reports.
        CapsCase{"UnnumberedInputOnly",
                 {0x75, 0x08, 0x95, 0x40, 0x81, 0x02},
                 {.inputReportByteLength = 65},
                 {0, 65, 0}},
        CapsCase{"LargestNumberedReportOfEachKind",
                 {0x75, 0x08, 0x85, 0x01, 0x95, 0x03, 0x81, 0x02, 0x85, 0x02, 0x95, 0x0A, 0x81,
                  0x02, 0x85, 0x03, 0x95, 0x14, 0xB1, 0x02, 0x85, 0x04, 0x95, 0x02, 0x91, 0x02},
                 {.inputReportByteLength = 11, .outputReportByteLength = 3,
                  .featureReportByteLength = 21},
                 {3, 11, 21}}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace ombrel::device
