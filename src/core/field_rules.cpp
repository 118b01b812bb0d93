// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field_rules.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace ombrel::fields {
namespace {

// Only these four ASCII blanks are skipped; any other character, a vertical tab or form feed
// included, ends the leading run.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Wraps only when the position is already at an end. With lower 0 and upper 59, position 0 and
// delta -1 give 59, and position 59 and delta +1 give 0. From any other position the sum comes
// back as it is, even when it falls outside the range.
std::int64_t StepWithWrap(std::int64_t position, std::int64_t delta, std::int64_t lower,
                          std::int64_t upper) {
  if (position == lower && delta < 0) return upper + 1 + delta;
  if (position == upper && delta > 0) return lower - 1 + delta;
  return position + delta;
}

// Stops at the first non-digit, so "12ab" reads 12, and a sign is not a digit, so "-5" reads 0.
std::uint64_t ParseUnsignedDecimal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  constexpr auto kMax = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  // Once value reaches kMax it stays there, because kMax is above (kMax - digit) / 10 for every
  // digit.
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    const auto digit = static_cast<std::uint64_t>(text[i] - '0');
    // Saturate: a number longer than any integer type is simply "large".
    value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
  }
  return value;
}

// A negative upper is returned whatever the text. Otherwise, with [1, 31], "45" gives 31, while
// "0" and "" both give 1.
std::int64_t ParseTypedValue(std::string_view text, std::int64_t lower, std::int64_t upper) {
  const std::uint64_t value = ParseUnsignedDecimal(text);
  if (upper < 0 || value > static_cast<std::uint64_t>(upper)) return upper;
  return std::max(static_cast<std::int64_t>(value), lower);
}

std::optional<std::int64_t> ParseExchangedInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  const std::size_t firstDigit = i;
  std::int64_t value = 0;
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    const int digit = text[i] - '0';
    value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
  }
  // A lone sign, or text with no digit, fails here. "  +12 " gives 12, and "1 2" fails at the
  // trailing check below.
  if (i == firstDigit) return std::nullopt;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i != text.size()) return std::nullopt;
  // Saturation applies to the magnitude, so a very long negative number gives -kMax.
  return negative ? -value : value;
}

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  // Negative values get no padding: -3 stays "-3".
  if (value >= 0 && value < 10) text.insert(text.begin(), '0');
  return text;
}

// Century byte 1 and year byte 5 give (1 + 20) * 100 + 5 = 2105.
int FullYear(std::uint8_t century, std::uint8_t yearInCentury) {
  return (century + 20) * 100 + yearInCentury;
}

// The inverse of FullYear: 2105 gives century 1 and year 5. The byte casts keep only the low eight
// bits of each part.
YearBytes SplitYear(int fullYear) {
  return YearBytes{static_cast<std::uint8_t>(fullYear / 100 - 20),
                   static_cast<std::uint8_t>(fullYear % 100)};
}

}  // namespace ombrel::fields
