// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/report_descriptor_sizes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace ombrel::device {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Vendor page, 8-bit fields: output 0x01, input 0x08, feature 0x11, seven data bytes each.
const Bytes kOmbrelLikeDescriptor = {
    0x06, 0x00, 0xFF,        // Usage Page (vendor)
    0x09, 0x01,              // Usage
    0xA1, 0x01,              // Collection (Application)
    0x15, 0x00,              // Logical Minimum 0
    0x26, 0xFF, 0x00,        // Logical Maximum 255
    0x75, 0x08,              // Report Size 8
    0x85, 0x01, 0x95, 0x07,  // Report ID 1, Report Count 7
    0x09, 0x01, 0x91, 0x02,  // Usage, Output
    0x85, 0x08, 0x95, 0x07,  // Report ID 8, Report Count 7
    0x09, 0x01, 0x81, 0x02,  // Usage, Input
    0x85, 0x11, 0x95, 0x07,  // Report ID 0x11, Report Count 7
    0x09, 0x01, 0xB1, 0x02,  // Usage, Feature
    0xC0,                    // End Collection
};

struct SizesCase {
  std::string name;
  Bytes descriptor;
  ReportSizes expected;
};

class ReportDescriptorSizesTest : public ::testing::TestWithParam<SizesCase> {};

TEST_P(ReportDescriptorSizesTest, ComputesLargestReportOfEachKind) {
  // An exact-size copy, so any read past the end shows under the sanitizers.
  const Bytes descriptor = GetParam().descriptor;
  EXPECT_EQ(ComputeReportSizes(descriptor), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, ReportDescriptorSizesTest,
    ::testing::Values(
        SizesCase{"Empty", {}, {0, 0, 0}},
        SizesCase{"OmbrelLike", kOmbrelLikeDescriptor, {8, 8, 8}},
        SizesCase{"UnnumberedReportStillCountsTheIdByte",
                  {0x75, 0x08, 0x95, 0x40, 0x81, 0x02},
                  {0, 65, 0}},
        SizesCase{"LargestNumberedReportWins",
                  {0x75, 0x08, 0x85, 0x01, 0x95, 0x03, 0x81, 0x02, 0x85, 0x02,
                   0x95, 0x0A, 0x81, 0x02, 0x85, 0x03, 0x95, 0x05, 0x81, 0x02},
                  {0, 11, 0}},
        SizesCase{"FieldsOfOneReportAddUpAndRoundToBytes",
                  {0x85, 0x01, 0x75, 0x01, 0x95, 0x03, 0x81, 0x02,  // 3 bits
                   0x75, 0x08, 0x95, 0x02, 0x81, 0x02},             // 16 bits
                  {0, 4, 0}},
        SizesCase{"KindsOfOneIdAreSeparate",
                  {0x85, 0x01, 0x75, 0x08, 0x95, 0x02, 0x91, 0x02, 0x95, 0x04, 0x81, 0x02},
                  {3, 5, 0}},
        SizesCase{"PopRestoresPushedFieldSize",
                  {0x75, 0x08, 0x95, 0x04, 0xA4,              // Push 8 x 4
                   0x75, 0x10, 0x95, 0x01, 0x91, 0x02, 0xB4,  // Output 16 x 1, Pop
                   0x81, 0x02},                               // Input 8 x 4
                  {3, 5, 0}},
        SizesCase{
            "PopWithoutPushKeepsState", {0x75, 0x08, 0x95, 0x02, 0xB4, 0xB1, 0x02}, {0, 0, 3}},
        SizesCase{"LongItemDataIsNotParsed",
                  {0x75, 0x08, 0x95, 0x01, 0xFE, 0x02, 0x10, 0x95,
                   0x09,  // long item whose data looks like Report Count 9
                   0x81, 0x02},
                  {0, 2, 0}},
        SizesCase{"TwoAndFourByteData",
                  {0x77, 0x08, 0x00, 0x00, 0x00, 0x96, 0x00, 0x01, 0x81, 0x02},
                  {0, 257, 0}},
        SizesCase{"TruncatedShortItemIsIgnored",
                  {0x75, 0x08, 0x95, 0x02, 0x81, 0x02, 0x96, 0x10},
                  {0, 3, 0}},
        SizesCase{"TruncatedLongItemIsIgnored",
                  {0x75, 0x08, 0x95, 0x02, 0x81, 0x02, 0xFE, 0x05, 0x00, 0x01},
                  {0, 3, 0}},
        SizesCase{"LoneLongItemPrefix", {0x75, 0x08, 0x95, 0x02, 0x91, 0x02, 0xFE}, {3, 0, 0}},
        SizesCase{
            "HugeReportHeldAtSixteenBits",
            {0x77, 0xFF, 0xFF, 0xFF, 0xFF, 0x97, 0xFF, 0xFF, 0xFF, 0xFF, 0x81, 0x02, 0x81, 0x02},
            {0, 65535, 0}}),
    [](const auto& row) { return row.param.name; });

// Cutting a descriptor only drops items, so no size may grow: checked for
// every prefix of the sample and of random bytes, each in an exact-size buffer.
void ExpectPrefixesNeverExceed(const Bytes& descriptor) {
  const ReportSizes full = ComputeReportSizes(descriptor);
  for (std::size_t length = 0; length <= descriptor.size(); ++length) {
    const Bytes prefix(descriptor.begin(),
                       descriptor.begin() + static_cast<std::ptrdiff_t>(length));
    const ReportSizes sizes = ComputeReportSizes(prefix);
    EXPECT_LE(sizes.output, full.output) << "length " << length;
    EXPECT_LE(sizes.input, full.input) << "length " << length;
    EXPECT_LE(sizes.feature, full.feature) << "length " << length;
  }
}

TEST(ReportDescriptorSizes, PrefixesOfSampleNeverExceedWholeDescriptor) {
  ExpectPrefixesNeverExceed(kOmbrelLikeDescriptor);
}

TEST(ReportDescriptorSizes, RandomBytesParseWithinBounds) {
  std::mt19937 random(20240515);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<std::size_t> length(0, 96);
  for (int round = 0; round < 300; ++round) {
    Bytes descriptor(length(random));
    for (auto& b : descriptor) b = static_cast<std::uint8_t>(byte(random));
    ExpectPrefixesNeverExceed(descriptor);
  }
}

}  // namespace
}  // namespace ombrel::device
