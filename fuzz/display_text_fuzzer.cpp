// SPDX-License-Identifier: GPL-3.0-or-later
// A device's text as it is shown, and the identity key made from its serial
// or its first records. Whatever the bytes, the shown text is well-formed
// UTF-8 with no control, separator or bidi character left; well-formed text
// without them is shown unchanged, and each one of them in it becomes one
// U+FFFD. The key keeps the serial's raw bytes, and records that differ in
// one field give another key.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/device_identity.h"
#include "device/device_strings.h"
#include "fuzz_check.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr std::size_t kMaxTextBytes = 200;
constexpr std::size_t kMaxRecords = 12;

// Strict UTF-8 (shortest forms, no surrogates, nothing past U+10FFFF) into
// code points; none for any other bytes.
std::optional<std::vector<char32_t>> DecodeStrict(std::string_view text) {
  std::vector<char32_t> codePoints;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    char32_t codePoint = lead;
    char32_t smallest = 0;
    if (lead >= 0x80) {
      if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
      } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
      } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
      } else {
        return std::nullopt;
      }
    }
    if (text.size() - i < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
      return std::nullopt;
    }
    codePoints.push_back(codePoint);
    i += length;
  }
  return codePoints;
}

// The characters that may not be shown, listed here on their own.
bool Forbidden(char32_t c) {
  return c <= 0x1F || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string Encode(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

void CheckShown(std::string_view raw) {
  const std::string shown = ombrel::device::DisplayText(raw);
  const auto shownCodePoints = DecodeStrict(shown);
  FUZZ_CHECK(shownCodePoints.has_value());
  for (const char32_t c : *shownCodePoints) FUZZ_CHECK(!Forbidden(c));
  const auto rawCodePoints = DecodeStrict(raw);
  if (!rawCodePoints) {
    FUZZ_CHECK(shown.find(kReplacement) != std::string::npos);
    return;
  }
  std::string expected;
  for (const char32_t c : *rawCodePoints) expected += Forbidden(c) ? std::string(kReplacement) : Encode(c);
  FUZZ_CHECK(shown == expected);
}

ombrel::device::MeasurementRecord Record(FuzzedDataProvider& input) {
  ombrel::device::MeasurementRecord record;
  record.hourMinute = input.ConsumeIntegral<std::uint16_t>();
  record.monthYear = input.ConsumeIntegral<std::uint16_t>();
  record.day = input.ConsumeIntegral<std::uint8_t>();
  record.durationSeconds = input.ConsumeIntegral<std::uint16_t>();
  return record;
}

std::optional<ombrel::device::DeviceIdentity> Identify(
    const std::string& serial, const std::string& product, std::uint16_t vendorId,
    std::uint16_t productId, const std::vector<ombrel::device::MeasurementRecord>& records,
    bool shared) {
  ombrel::device::IdentityFacts facts;
  facts.serial = serial;
  facts.product = product;
  facts.vendorId = vendorId;
  facts.productId = productId;
  facts.sleepInduction = records;
  facts.serialShared = shared;
  return ombrel::device::IdentifyDevice(facts);
}

void CheckIdentity(FuzzedDataProvider& input, const std::string& serial,
                   const std::string& product) {
  const auto vendorId = input.ConsumeIntegral<std::uint16_t>();
  const auto productId = input.ConsumeIntegral<std::uint16_t>();
  const bool shared = input.ConsumeBool();
  std::vector<ombrel::device::MeasurementRecord> records;
  for (std::size_t n = input.ConsumeIntegralInRange<std::size_t>(0, kMaxRecords); n > 0; --n) {
    records.push_back(Record(input));
  }
  const auto identity = Identify(serial, product, vendorId, productId, records, shared);
  const auto again = Identify(serial, product, vendorId, productId, records, shared);
  FUZZ_CHECK(identity.has_value() == again.has_value());
  // Without records, only a serial of its own tells the device from another.
  if (records.empty() && (serial.empty() || shared)) {
    FUZZ_CHECK(!identity.has_value());
    return;
  }
  FUZZ_CHECK(identity.has_value());
  FUZZ_CHECK(identity->key == again->key && identity->display == again->display);
  const auto shown = DecodeStrict(identity->display);
  FUZZ_CHECK(shown.has_value());
  for (const char32_t c : *shown) FUZZ_CHECK(!Forbidden(c));
  if (!serial.empty() && !shared) {
    FUZZ_CHECK(identity->fromSerial);
    FUZZ_CHECK(identity->key == "serial:" + serial);
    FUZZ_CHECK(identity->display == ombrel::device::DisplayText(serial));
    return;
  }
  if (serial.empty()) {
    FUZZ_CHECK(!identity->fromSerial);
    const std::string head = "records:" + product + ":";
    FUZZ_CHECK(identity->key.compare(0, head.size(), head) == 0);
    // ":vvvv:pppp:" and 16 hex digits after the product.
    FUZZ_CHECK(identity->key.size() == head.size() + 4 + 1 + 4 + 1 + 16);
  }
  if (records.empty()) return;
  // Only the first records are read: a change among them makes another device.
  auto changed = records;
  const std::size_t read = std::min(records.size(), ombrel::device::kIdentityRecords);
  const std::size_t which = input.ConsumeIntegralInRange<std::size_t>(0, read - 1);
  switch (input.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: ++changed[which].hourMinute; break;
    case 1: ++changed[which].monthYear; break;
    case 2: ++changed[which].day; break;
    default: ++changed[which].durationSeconds; break;
  }
  const auto other = Identify(serial, product, vendorId, productId, changed, shared);
  FUZZ_CHECK(other.has_value() && other->key != identity->key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string serial = input.ConsumeBool() ? std::string() : input.ConsumeRandomLengthString(kMaxTextBytes);
  const std::string product = input.ConsumeRandomLengthString(kMaxTextBytes);
  CheckIdentity(input, serial, product);
  CheckShown(serial);
  CheckShown(product);
  CheckShown(input.ConsumeRemainingBytesAsString());
  return 0;
}
