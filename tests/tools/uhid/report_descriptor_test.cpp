// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/uhid/ombrel_report_descriptor.h"

#include <gtest/gtest.h>
#include <linux/hid.h>

#include <map>
#include <utility>

#include "device/hidapi/report_descriptor_sizes.h"

namespace ombrel::uhid {
namespace {

// Which of the three main items a report was declared by; it is the first half of the key in
// Declared::bits.
enum class Kind { Input, Output, Feature };

// A reading of the descriptor independent of the one the tool uses: which
// report IDs each kind declares, with their payload bits.
struct Declared {
  // Payload bits per (kind, report ID). Main items under the same kind and ID add up, so an ID
  // declared in two pieces still totals its whole payload.
  std::map<std::pair<Kind, unsigned>, unsigned> bits;
  // Rises at each Collection item and falls at each End Collection; a closed descriptor ends at 0.
  int openCollections = 0;
  // Turns false for good once an End Collection arrives with no collection open, even if later
  // items bring the count back to 0.
  bool balanced = true;
  // Only the last Usage Page item read is kept.
  unsigned usagePage = 0;
};

// Short item prefixes with their two size bits cleared.
constexpr std::uint8_t kSizeBits = 0x03;
// The remaining prefixes, also with their size bits cleared: 0x06 (Usage Page with two data bytes)
// & ~0x03 gives 0x04, and 0x85 (Report ID with one) gives 0x84.
constexpr std::uint8_t kUsagePage = 0x04;
constexpr std::uint8_t kReportSize = 0x74;
constexpr std::uint8_t kReportId = 0x84;
constexpr std::uint8_t kReportCount = 0x94;
constexpr std::uint8_t kInput = 0x80;
constexpr std::uint8_t kOutput = 0x90;
constexpr std::uint8_t kFeature = 0xB0;
constexpr std::uint8_t kCollection = 0xA0;
constexpr std::uint8_t kEndCollection = 0xC0;

// Walks the short items one by one, keeping Report Size, Report Count and Report ID as the current
// state, and charges size × count bits to the current ID whenever an Input, Output or Feature item
// appears.
Declared Read(const std::vector<std::uint8_t>& descriptor) {
  Declared declared;
  // The ID stays 0 until a Report ID item is seen, so a descriptor without IDs books everything
  // under ID 0.
  unsigned reportSize = 0, reportCount = 0, reportId = 0;
  // With Report Size 8 and Report Count 7 in force, each main item adds 8 × 7 = 56 bits to its
  // (kind, ID) entry.
  const auto add = [&](Kind kind) { declared.bits[{kind, reportId}] += reportSize * reportCount; };
  for (std::size_t at = 0; at < descriptor.size();) {
    const std::uint8_t prefix = descriptor[at];
    const std::size_t size = prefix & kSizeBits;
    unsigned value = 0;
    // The data bytes are little-endian. For prefix 0x06 followed by 0x00 0xFF, size = 2 and value
    // = 0x00 | 0xFF << 8 = 0xFF00. An item cut off by the end of the descriptor reads only the
    // bytes that exist.
    for (std::size_t i = 0; i < size && at + 1 + i < descriptor.size(); ++i) {
      value |= unsigned{descriptor[at + 1 + i]} << (8 * i);
    }
    switch (prefix & ~kSizeBits) {
      case kUsagePage:
        declared.usagePage = value;
        break;
      case kReportSize:
        reportSize = value;
        break;
      case kReportCount:
        reportCount = value;
        break;
      case kReportId:
        reportId = value;
        break;
      case kInput:
        add(Kind::Input);
        break;
      case kOutput:
        add(Kind::Output);
        break;
      case kFeature:
        add(Kind::Feature);
        break;
      case kCollection:
        ++declared.openCollections;
        break;
      case kEndCollection:
        // The post-decrement tests the count before lowering it, so an End Collection at count 0
        // sets balanced to false and leaves the count at -1.
        declared.balanced = declared.balanced && declared.openCollections-- > 0;
        break;
      default:
        break;
    }
    // Skips the prefix and its data bytes. A truncated last item moves `at` past the end, which
    // ends the loop.
    at += 1 + size;
  }
  return declared;
}

// The expected map must equal the declared one exactly, so a missing ID, an extra ID, a wrong kind
// or a wrong size each fails the test.
TEST(OmbrelReportDescriptor, DeclaresEveryReportOfTheProtocolWithSevenPayloadBytes) {
  const Declared declared = Read(OmbrelReportDescriptor());
  std::map<std::pair<Kind, unsigned>, unsigned> expected;
  constexpr unsigned kPayloadBits = 7 * 8;
  // IDs 0x01 to 0x07 are outputs (seven reports), 0x08 to 0x10 are inputs (nine reports), and 0x11
  // alone is a feature.
  for (unsigned id = 0x01; id <= 0x07; ++id) expected[{Kind::Output, id}] = kPayloadBits;
  for (unsigned id = 0x08; id <= 0x10; ++id) expected[{Kind::Input, id}] = kPayloadBits;
  expected[{Kind::Feature, 0x11}] = kPayloadBits;
  EXPECT_EQ(declared.bits, expected);
}

// A vendor page keeps hid-input from taking the device for a keyboard or mouse.
TEST(OmbrelReportDescriptor, IsOneClosedVendorCollection) {
  const Declared declared = Read(OmbrelReportDescriptor());
  EXPECT_TRUE(declared.balanced);
  EXPECT_EQ(declared.openCollections, 0);
  // Because Read keeps only the latest Usage Page, this checks the last page the descriptor sets.
  EXPECT_EQ(declared.usagePage, 0xFF00u);
}

// The hidapi backend sizes its buffers from this descriptor as the kernel serves it.
TEST(OmbrelReportDescriptor, GivesTheToolItsEightByteReports) {
  const std::vector<std::uint8_t> descriptor = OmbrelReportDescriptor();
  // HID_MAX_DESCRIPTOR_SIZE comes from linux/hid.h and is the kernel's bound on a descriptor it
  // will accept.
  EXPECT_LE(descriptor.size(), std::size_t{HID_MAX_DESCRIPTOR_SIZE});
  // Input, output and feature sizes are all expected to be kOmbrelReportSize, which makes room for
  // the seven payload bytes checked above plus the report ID byte.
  const device::ReportSizes eight{device::kOmbrelReportSize, device::kOmbrelReportSize,
                                  device::kOmbrelReportSize};
  EXPECT_EQ(device::ComputeReportSizes(descriptor), eight);
}

}  // namespace
}  // namespace ombrel::uhid
