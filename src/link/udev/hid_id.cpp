// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/udev/hid_id.h"

#include <array>
#include <charconv>

#include "device/hid_constants.h"

namespace ombrel::link {
namespace {

constexpr char kFieldSeparator = ':';
// Eight hex digits fill a uint32_t, so any field that passes this length check fits. A longer
// field is refused even if it is padded with zeros.
constexpr std::size_t kMaxFieldDigits = 8;
constexpr int kHexBase = 16;

// Reads one field up to the next separator (or the end) and steps past it.
std::optional<std::uint32_t> TakeHexField(std::string_view& text, bool last) {
  // The last field runs to the end of the text, so a fourth field leaves a ':' that from_chars
  // stops at, and the parse fails. Example: "0003:00001234:00005678" gives bus 3, vendor 0x1234,
  // product 0x5678.
  const std::size_t end = last ? text.size() : text.find(kFieldSeparator);
  if (end == std::string_view::npos || end == 0 || end > kMaxFieldDigits) return std::nullopt;
  std::uint32_t value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + end, value, kHexBase);
  // Any character from_chars does not read as a hex digit ('+', "0x", spaces) stops it before
  // `end`, which rejects the field.
  if (error != std::errc{} || stop != text.data() + end) return std::nullopt;
  text.remove_prefix(last ? end : end + 1);
  return value;
}

}  // namespace

std::optional<HidId> ParseHidId(std::string_view text) {
  const auto bus = TakeHexField(text, false);
  // Each field is read only after the previous one succeeded, and each read advances `text` past
  // what it consumed.
  const auto vendorId = bus ? TakeHexField(text, false) : std::nullopt;
  const auto productId = vendorId ? TakeHexField(text, true) : std::nullopt;
  if (!productId) return std::nullopt;
  return HidId{*bus, *vendorId, *productId};
}

bool IsOmbrelHidId(std::string_view text) {
  const std::optional<HidId> id = ParseHidId(text);
  return id && id->vendorId == device::kOmbrelVendorId && id->productId == device::kOmbrelProductId;
}

}  // namespace ombrel::link
