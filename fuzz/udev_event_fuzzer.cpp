// SPDX-License-Identifier: GPL-3.0-or-later
// What udev says about a hidraw node, any text: the HID_ID property against
// a plain reading (three hex fields of 1 to 8 digits), and an event of any
// action, node and path changes the picture of our nodes at its node only.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "link/udev/hid_id.h"
#include "link/udev/hidraw_uevent.h"

namespace {

using ombrel::link::HidId;

std::optional<std::uint32_t> HexField(std::string_view field) {
  if (field.empty() || field.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : field) {
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

std::optional<HidId> ExpectedHidId(std::string_view text) {
  const std::size_t first = text.find(':');
  const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto bus = HexField(text.substr(0, first));
  const auto vendorId = HexField(text.substr(first + 1, second - first - 1));
  const auto productId = HexField(text.substr(second + 1));
  if (!bus || !vendorId || !productId) return std::nullopt;
  return HidId{*bus, *vendorId, *productId};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  ombrel::link::DeviceSnapshot known;
  for (int node = input.ConsumeIntegralInRange<int>(0, 3); node > 0; --node) {
    known[input.ConsumeRandomLengthString(16)] = input.ConsumeRandomLengthString(16);
  }
  ombrel::link::HidrawUevent event;
  event.action = input.ConsumeRandomLengthString(8);
  event.devnode = input.ConsumeRandomLengthString(16);
  event.syspath = input.ConsumeRandomLengthString(16);
  event.hidId = input.ConsumeRemainingBytesAsString();

  FUZZ_CHECK(ombrel::link::ParseHidId(event.hidId) == ExpectedHidId(event.hidId));

  ombrel::link::DeviceSnapshot after = ombrel::link::ApplyHidrawUevent(known, event);
  after.erase(event.devnode);
  known.erase(event.devnode);
  FUZZ_CHECK(after == known);
  return 0;
}
