// SPDX-License-Identifier: GPL-3.0-or-later
#include "spin_rules.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace ombrel::testing::spin {
namespace {

// Every comma in the edit's text is dropped wherever it sits, so "2,024" and "20,24" both read as
// 2024.
constexpr char kThousandsSeparator = ',';
constexpr std::size_t kDigitsPerGroup = 3;

// A range may be given upside down, with lower above upper. Lowest and Highest put its ends in
// order, so callers never need to.
int Lowest(ui::Range range) { return std::min(range.lower, range.upper); }
int Highest(ui::Range range) { return std::max(range.lower, range.upper); }

}  // namespace

std::optional<int> ReadBuddyPosition(std::string_view text, ui::Range range) {
  std::string digits;
  for (const char c : text) {
    if (c != kThousandsSeparator) digits += c;
  }
  // An empty text parses as "0", so it is accepted only when 0 lies inside the range.
  if (digits.empty()) digits = "0";
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars must use up every character. "7a" and " 7" fail here, and so does a number too
  // large for int, which reports an error instead of a value.
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  if (value < Lowest(range) || value > Highest(range)) return std::nullopt;
  return value;
}

int Step(int position, int delta, ui::Range range, bool wrap) {
  // 64 bits: a 32-bit range plus a step must not overflow on the way.
  const std::int64_t lowest = Lowest(range);
  const std::int64_t highest = Highest(range);
  const std::int64_t target = std::int64_t{position} + delta;
  if (target >= lowest && target <= highest) return static_cast<int>(target);
  if (!wrap) return static_cast<int>(target > highest ? highest : lowest);
  const std::int64_t span = highest - lowest + 1;
  // The added span turns a negative C++ remainder positive. For example, with range 0..255,
  // position 10 and delta -20, the target is -10 and the span is 256, so (-10 % 256 + 256) % 256 =
  // 246.
  const std::int64_t offset = ((target - lowest) % span + span) % span;
  return static_cast<int>(lowest + offset);
}

std::string FormatPosition(int position, bool thousandsSeparators) {
  const std::string plain = std::to_string(position);
  if (!thousandsSeparators) return plain;
  const bool negative = position < 0;
  // The sign is stripped first, so the minus never counts as a digit when the groups are placed.
  const std::string digits = negative ? plain.substr(1) : plain;
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before digit i when the number of digits still to come is a multiple of
    // three. For "1234567" that happens at i=1 (6 left) and at i=4 (3 left), giving "1,234,567".
    if (i > 0 && (digits.size() - i) % kDigitsPerGroup == 0) grouped += kThousandsSeparator;
    grouped += digits[i];
  }
  return negative ? "-" + grouped : grouped;
}

}  // namespace ombrel::testing::spin
