// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/utf8_text.h"

#include <algorithm>
#include <cstdint>

namespace ombrel::device {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kSurrogateLast = 0xDFFF;
constexpr unsigned kSurrogateBits = 10;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

constexpr char32_t kLastOneByte = 0x7F;
constexpr char32_t kLastTwoByte = 0x7FF;
constexpr char32_t kLastThreeByte = 0xFFFF;

constexpr unsigned kContinuationBits = 6;
constexpr char32_t kContinuationMask = 0x3F;
constexpr std::uint8_t kContinuationTag = 0x80;
constexpr std::uint8_t kContinuationTagMask = 0xC0;
constexpr std::uint8_t kTwoByteLead = 0xC0;
constexpr std::uint8_t kThreeByteLead = 0xE0;
constexpr std::uint8_t kFourByteLead = 0xF0;

// Chooses one to four bytes by range; callers have already replaced surrogates and values past
// U+10FFFF, so the four-byte branch is the largest case. For example, U+00E9 gives 0xC0|(0xE9>>6)
// = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
void AppendCodePoint(std::string& out, char32_t codePoint) {
  const auto byte = [&out](char32_t value) { out.push_back(static_cast<char>(value)); };
  const auto continuation = [&](unsigned shift) {
    byte(kContinuationTag | ((codePoint >> shift) & kContinuationMask));
  };
  if (codePoint <= kLastOneByte) {
    byte(codePoint);
  } else if (codePoint <= kLastTwoByte) {
    byte(kTwoByteLead | (codePoint >> kContinuationBits));
    continuation(0);
  } else if (codePoint <= kLastThreeByte) {
    // For example, U+20AC gives 0xE0|2 = 0xE2, then 0x82 and 0xAC from bits 6 to 11 and 0 to 5.
    byte(kThreeByteLead | (codePoint >> (2 * kContinuationBits)));
    continuation(kContinuationBits);
    continuation(0);
  } else {
    byte(kFourByteLead | (codePoint >> (3 * kContinuationBits)));
    continuation(2 * kContinuationBits);
    continuation(kContinuationBits);
    continuation(0);
  }
}

// Continuation bytes have the bit pattern 10xxxxxx; the mask keeps the top two bits for the
// comparison.
bool IsContinuationByte(char c) {
  return (static_cast<std::uint8_t>(c) & kContinuationTagMask) == kContinuationTag;
}

}  // namespace

std::string Utf32ToUtf8(std::u32string_view text) {
  std::string out;
  // Each input unit yields at least one output byte, so the input length is a lower bound for the
  // reservation.
  out.reserve(text.size());
  for (char32_t codePoint : text) {
    // Values past U+10FFFF and surrogate values have no valid UTF-8 form, so each becomes U+FFFD.
    if (codePoint > kLastCodePoint ||
        (codePoint >= kSurrogateFirst && codePoint <= kSurrogateLast)) {
      codePoint = kReplacementCharacter;
    }
    AppendCodePoint(out, codePoint);
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t codePoint = text[i];
    const bool high = codePoint >= kSurrogateFirst && codePoint < kLowSurrogateFirst;
    const bool low = codePoint >= kLowSurrogateFirst && codePoint <= kSurrogateLast;
    // The bounds test comes first, so a high surrogate in the last unit never reads past the end.
    const bool lowFollows = i + 1 < text.size() && text[i + 1] >= kLowSurrogateFirst &&
                            text[i + 1] <= kSurrogateLast;
    if (high && lowFollows) {
      // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; `++i` consumes the low
      // unit so it is not decoded a second time.
      codePoint = kFirstSupplementary + ((codePoint - kSurrogateFirst) << kSurrogateBits) +
                  (text[++i] - kLowSurrogateFirst);
    } else if (high || low) {
      codePoint = kReplacementCharacter;
    }
    AppendCodePoint(out, codePoint);
  }
  return out;
}

std::string WideToUtf8(std::wstring_view text) {
  // The branch is chosen at compile time by the width of wchar_t; each unit is only re-typed, and
  // the UTF-16 or UTF-32 decoder does the validation.
  if constexpr (sizeof(wchar_t) == sizeof(char16_t)) {
    std::u16string units(text.size(), u'\0');
    std::transform(text.begin(), text.end(), units.begin(),
                   [](wchar_t unit) { return static_cast<char16_t>(unit); });
    return Utf16ToUtf8(units);
  } else {
    std::u32string units(text.size(), U'\0');
    // A negative wchar_t becomes a value past Unicode, so it is replaced too.
    std::transform(text.begin(), text.end(), units.begin(), [](wchar_t unit) {
      return static_cast<char32_t>(static_cast<std::uint32_t>(unit));
    });
    return Utf32ToUtf8(units);
  }
}

HidStatus CopyTextToBuffer(std::string_view text, std::span<char> buffer) {
  if (buffer.empty()) return kHidInvalidBuffer;
  // One byte is always kept for the NUL; `size() - 1` cannot wrap because an empty buffer has
  // already returned.
  std::size_t length = std::min(text.size(), buffer.size() - 1);
  // Never leave half a character before the NUL.
  if (length < text.size()) {
    while (length > 0 && IsContinuationByte(text[length])) --length;
  }
  // For example, "aé" (61 C3 A9) into a 3-byte buffer: the length starts at 2, text[2] is a
  // continuation byte, so the length drops to 1 and the buffer becomes "a" followed by NUL.
  std::copy_n(text.begin(), length, buffer.begin());
  buffer[length] = '\0';
  return kHidSuccess;
}

}  // namespace ombrel::device
