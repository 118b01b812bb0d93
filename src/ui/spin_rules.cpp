// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spin_rules.h"

#include <algorithm>
#include <charconv>

namespace ombrel::ui::spin {
namespace {

// FormatPosition inserts a separator wherever the count of digits still to write is a multiple of
// this.
constexpr std::size_t kDigitsPerGroup = 3;

// Copies `text` left to right, dropping each whole occurrence of `separator` and keeping any
// character that only starts a partial match. The empty case must return early: an empty substr
// always matches, so `at` would never advance. For example, "1,234" with "," gives "1234".
std::string WithoutSeparators(std::string_view text, std::string_view separator) {
  if (separator.empty()) return std::string(text);
  std::string kept;
  for (std::size_t at = 0; at < text.size();) {
    if (text.substr(at, separator.size()) == separator) {
      at += separator.size();
    } else {
      kept += text[at++];
    }
  }
  return kept;
}

}  // namespace

int Lowest(Range range) { return std::min(range.lower, range.upper); }
int Highest(Range range) { return std::max(range.lower, range.upper); }

int Clamp(int position, Range range) { return std::clamp(position, Lowest(range), Highest(range)); }

std::optional<int> ReadBuddyPosition(std::string_view text, Range range,
                                     std::string_view groupSeparator) {
  std::string digits = WithoutSeparators(text, groupSeparator);
  // A character, not "0": GCC 12 at -O3 sees that copy as overlapping (false -Wrestrict).
  if (digits.empty()) digits.push_back('0');
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars takes only an optional minus and decimal digits. A plus sign, a space, a value past
  // int (out-of-range error) or any character left over gives nullopt; "12a" stops at 'a'.
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  // This check applies to an empty text too, so an empty edit reads as nothing when 0 lies outside
  // the range.
  if (value < Lowest(range) || value > Highest(range)) return std::nullopt;
  return value;
}

int Step(int position, int delta, Range range, bool wrap) {
  // 64 bits: a 32-bit range plus a step must not overflow on the way.
  const std::int64_t lowest = Lowest(range);
  const std::int64_t highest = Highest(range);
  const std::int64_t target = std::int64_t{position} + delta;
  if (target >= lowest && target <= highest) return static_cast<int>(target);
  if (!wrap) return static_cast<int>(target > highest ? highest : lowest);
  const std::int64_t span = highest - lowest + 1;
  // The second modulo keeps the offset nonnegative, because C++ % keeps the sign of the dividend.
  // For range 0..9, position 1 and delta -3, the target is -2 and (-2 % 10 + 10) % 10 = 8.
  const std::int64_t offset = ((target - lowest) % span + span) % span;
  return static_cast<int>(lowest + offset);
}

int ArrowDelta(int direction, int increment, Range range) {
  const int delta = direction * increment;
  // For range {100, 0}, the up arrow with increment 5 turns delta 5 into -5.
  return range.lower > range.upper ? -delta : delta;
}

int IncrementAfter(std::span<const SpinAccel> table, std::int64_t heldSeconds) {
  int increment = 1;
  for (const SpinAccel& entry : table) {
    // Later entries overwrite earlier ones, so the last due entry in table order wins. Held 3 s on
    // {{2,5},{5,20}}, the increment is 5.
    if (heldSeconds >= entry.seconds) increment = entry.increment;
  }
  return increment;
}

std::string FormatPosition(int position, bool thousandsSeparators,
                           std::string_view groupSeparator) {
  const std::string plain = std::to_string(position);
  if (!thousandsSeparators) return plain;
  const bool negative = position < 0;
  // The minus is removed before grouping so it is never counted as a digit: -1234567 gives
  // "-1,234,567".
  const std::string digits = negative ? plain.substr(1) : plain;
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % kDigitsPerGroup == 0) grouped += groupSeparator;
    grouped += digits[i];
  }
  return negative ? "-" + grouped : grouped;
}

}  // namespace ombrel::ui::spin
