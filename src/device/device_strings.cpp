// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/device_strings.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace ombrel::device {

bool SameDevicePath(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string BufferText(std::span<const char> buffer) {
  return std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));
}

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

constexpr char32_t kLastC0Control = 0x1F;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kFirstC1Control = 0x80;
constexpr char32_t kLastC1Control = 0x9F;
constexpr char32_t kLineSeparator = 0x2028;
constexpr char32_t kParagraphSeparator = 0x2029;
constexpr char32_t kFirstBidiEmbedding = 0x202A;  // LRE, RLE, PDF, LRO, RLO
constexpr char32_t kLastBidiEmbedding = 0x202E;
constexpr char32_t kFirstBidiIsolate = 0x2066;  // LRI, RLI, FSI, PDI
constexpr char32_t kLastBidiIsolate = 0x2069;

bool MayBeShown(char32_t codePoint) {
  if (codePoint <= kLastC0Control || codePoint == kDelete) return false;
  if (codePoint >= kFirstC1Control && codePoint <= kLastC1Control) return false;
  if (codePoint == kLineSeparator || codePoint == kParagraphSeparator) return false;
  if (codePoint >= kFirstBidiEmbedding && codePoint <= kLastBidiEmbedding) return false;
  return codePoint < kFirstBidiIsolate || codePoint > kLastBidiIsolate;
}

// The well-formed UTF-8 sequence at the start of `text`: its length and code
// point, or a length of 0 with `badBytes` the maximal part that could have
// begun one (at least 1), which shows as a single U+FFFD.
struct Utf8Step {
  std::size_t length = 0;
  char32_t codePoint = 0;
  std::size_t badBytes = 1;
};

Utf8Step NextUtf8(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, lead, 0};
  std::size_t length = 0;
  char32_t codePoint = 0;
  // The range of the second byte keeps out overlong forms, surrogates and
  // values past U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {};
  }
  for (std::size_t i = 1; i < length; ++i) {
    const bool inRange =
        i < text.size() && byte(i) >= (i == 1 ? low : 0x80) && byte(i) <= (i == 1 ? high : 0xBF);
    if (!inRange) return {0, 0, i};
    codePoint = (codePoint << 6) | (byte(i) & 0x3F);
  }
  return {length, codePoint, 0};
}

}  // namespace

std::string DisplayText(std::string_view raw) {
  std::string shown;
  shown.reserve(raw.size());
  while (!raw.empty()) {
    const Utf8Step step = NextUtf8(raw);
    if (step.length == 0) {
      shown += kReplacement;
      raw.remove_prefix(step.badBytes);
      continue;
    }
    if (MayBeShown(step.codePoint)) {
      shown.append(raw.substr(0, step.length));
    } else {
      shown += kReplacement;
    }
    raw.remove_prefix(step.length);
  }
  return shown;
}

}  // namespace ombrel::device
