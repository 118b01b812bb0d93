// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/report_descriptor_sizes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace ombrel::device {
namespace {

// Short item prefix: bits 0-1 the data size code, bits 2-3 the type, 4-7 the tag.
constexpr std::uint8_t kSizeCodeMask = 0x03;
constexpr unsigned kTypeShift = 2;
constexpr std::uint8_t kTypeMask = 0x03;
constexpr unsigned kTagShift = 4;
// Size code 3 means 4 data bytes, not 3.
constexpr std::array<std::size_t, 4> kDataSizeOfCode{0, 1, 2, 4};

// A long item: prefix, data size byte, tag byte, then the data.
constexpr std::uint8_t kLongItemPrefix = 0xFE;
constexpr std::size_t kLongItemHeaderSize = 3;
constexpr std::size_t kLongItemSizeOffset = 1;

constexpr std::uint8_t kTypeMain = 0;
constexpr std::uint8_t kTypeGlobal = 1;

constexpr std::uint8_t kTagInput = 0x8;
constexpr std::uint8_t kTagOutput = 0x9;
constexpr std::uint8_t kTagFeature = 0xB;

constexpr std::uint8_t kTagReportSize = 0x7;
constexpr std::uint8_t kTagReportId = 0x8;
constexpr std::uint8_t kTagReportCount = 0x9;
constexpr std::uint8_t kTagPush = 0xA;
constexpr std::uint8_t kTagPop = 0xB;

constexpr std::size_t kBitsPerByte = 8;
// Every report buffer starts with the ID byte, 0 when the device does not number its reports.
constexpr std::size_t kReportIdBytes = 1;
// Caps the bits per report so bytes plus the ID byte still fit a uint16: (65535 - 1) * 8 = 524272
// bits, which is 65534 bytes plus 1 = 65535.
constexpr std::uint64_t kMaxReportBits =
    (std::numeric_limits<std::uint16_t>::max() - kReportIdBytes) * kBitsPerByte;

enum class ReportKind { Input, Output, Feature };

// Global values stay in force across main items until changed; Push and Pop save and restore all
// three together.
struct GlobalState {
  std::uint32_t reportSizeBits = 0;
  std::uint32_t reportCount = 0;
  std::uint32_t reportId = 0;
};

std::uint32_t LittleEndianValue(std::span<const std::uint8_t> data) {
  std::uint32_t value = 0;
  // Reads from the last byte back: {0x34, 0x12} gives 0x1234, and empty data gives 0. Values are
  // not sign-extended.
  for (std::size_t i = data.size(); i-- > 0;) value = (value << kBitsPerByte) | data[i];
  return value;
}

// Sums the bits of each (kind, report ID) pair as main items arrive, then reports the largest pair
// of each kind.
class SizeCollector {
 public:
  void AddMain(std::uint8_t tag) {
    switch (tag) {
      case kTagInput:
        Add(ReportKind::Input);
        break;
      case kTagOutput:
        Add(ReportKind::Output);
        break;
      case kTagFeature:
        Add(ReportKind::Feature);
        break;
      default:
        break;  // collections and their ends carry no report data
    }
  }

  void AddGlobal(std::uint8_t tag, std::uint32_t value) {
    switch (tag) {
      case kTagReportSize:
        state_.reportSizeBits = value;
        break;
      case kTagReportId:
        state_.reportId = value;
        break;
      case kTagReportCount:
        state_.reportCount = value;
        break;
      case kTagPush:
        stack_.push_back(state_);
        break;
      case kTagPop:
        // A Pop without its Push is a broken descriptor: keep the current state.
        if (!stack_.empty()) {
          state_ = stack_.back();
          stack_.pop_back();
        }
        break;
      default:
        break;
    }
  }

  // Rounds up to whole bytes and adds the ID byte: Report Size 8 with Report Count 3 gives 24
  // bits, so 3 + 1 = 4 bytes; 12 bits give 2 + 1 = 3.
  ReportSizes Sizes() const {
    ReportSizes sizes;
    for (const auto& [key, bits] : bits_) {
      const auto bytes =
          static_cast<std::uint16_t>((bits + kBitsPerByte - 1) / kBitsPerByte + kReportIdBytes);
      std::uint16_t& largest = key.first == ReportKind::Input    ? sizes.input
                               : key.first == ReportKind::Output ? sizes.output
                                                                 : sizes.feature;
      largest = std::max(largest, bytes);
    }
    return sizes;
  }

 private:
  void Add(ReportKind kind) {
    // operator[] starts a new pair at zero, so reports with different IDs are summed apart.
    std::uint64_t& total = bits_[{kind, state_.reportId}];
    const std::uint64_t itemBits =
        static_cast<std::uint64_t>(state_.reportSizeBits) * state_.reportCount;
    // A saturating add: comparing against kMaxReportBits - total avoids overflow, and total never
    // exceeds the cap, so that subtraction cannot wrap. itemBits itself fits in 64 bits as the
    // product of two 32-bit values.
    total = itemBits > kMaxReportBits - total ? kMaxReportBits : total + itemBits;
  }

  GlobalState state_;
  std::vector<GlobalState> stack_;
  std::map<std::pair<ReportKind, std::uint32_t>, std::uint64_t> bits_;
};

}  // namespace

// Walks the items in order; the first truncated item ends the walk, keeping the sizes gathered up
// to it.
ReportSizes ComputeReportSizes(std::span<const std::uint8_t> descriptor) {
  SizeCollector collector;
  std::size_t position = 0;
  while (position < descriptor.size()) {
    const std::uint8_t prefix = descriptor[position];
    const std::size_t remaining = descriptor.size() - position;
    if (prefix == kLongItemPrefix) {
      // Long items are reserved for vendor use and never describe report fields.
      if (remaining < kLongItemHeaderSize) break;
      // A single byte, so a long item carries 0 to 255 data bytes.
      const std::size_t dataSize = descriptor[position + kLongItemSizeOffset];
      if (remaining - kLongItemHeaderSize < dataSize) break;
      position += kLongItemHeaderSize + dataSize;
      continue;
    }
    const std::size_t dataSize = kDataSizeOfCode[prefix & kSizeCodeMask];
    // position < size makes remaining at least 1 here, so remaining - 1 cannot wrap.
    if (remaining - 1 < dataSize) break;
    const auto type = static_cast<std::uint8_t>((prefix >> kTypeShift) & kTypeMask);
    const auto tag = static_cast<std::uint8_t>(prefix >> kTagShift);
    const std::uint32_t value = LittleEndianValue(descriptor.subspan(position + 1, dataSize));
    // Local items and the reserved type 3 are read past but change nothing.
    if (type == kTypeMain) collector.AddMain(tag);
    if (type == kTypeGlobal) collector.AddGlobal(tag, value);
    position += 1 + dataSize;
  }
  return collector.Sizes();
}

}  // namespace ombrel::device
