// SPDX-License-Identifier: GPL-3.0-or-later
// What the user types into the numeric edits, any text of any length: the
// unsigned reading, its bounding to a spin's range, the data exchange's
// integer check and the parameters dialog's levels, each against a plain
// reading in 128-bit arithmetic.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "core/field_rules.h"
#include "parameters/level_fields.h"

namespace {

using Wide = __int128;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
  while (i < text.size() && IsBlank(text[i])) ++i;
  return i;
}

// The leading digits after blanks, held at `limit` once past it.
Wide LeadingNumber(std::string_view text, std::size_t* i, Wide limit) {
  Wide value = 0;
  for (; *i < text.size() && IsDigit(text[*i]); ++*i) {
    value = std::min(value * 10 + (text[*i] - '0'), limit);
  }
  return value;
}

Wide ExpectedUnsigned(std::string_view text) {
  std::size_t i = SkipBlanks(text, 0);
  return LeadingNumber(text, &i, std::numeric_limits<std::uint64_t>::max());
}

std::optional<Wide> ExpectedExchanged(std::string_view text) {
  std::size_t i = SkipBlanks(text, 0);
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t firstDigit = i;
  const Wide value = LeadingNumber(text, &i, std::numeric_limits<std::int64_t>::max());
  if (i == firstDigit || SkipBlanks(text, i) != text.size()) return std::nullopt;
  return negative ? -value : value;
}

void CheckBounded(std::string_view text, std::int64_t lower, std::int64_t upper) {
  const std::int64_t value = ombrel::fields::ParseTypedValue(text, lower, upper);
  if (lower <= upper) {
    FUZZ_CHECK(value == std::clamp<Wide>(ExpectedUnsigned(text), lower, upper));
  } else {
    // A range the device turned upside down: one of its ends, never beyond.
    FUZZ_CHECK(value == lower || value == upper);
  }
}

void CheckLevels(std::string_view text, ombrel::ui::Range anyRange) {
  for (const ombrel::parameters::LevelField& field : ombrel::parameters::kLevelFields) {
    const ombrel::ui::Range opening = field.openingRange;
    const std::uint32_t level = ombrel::parameters::TypedLevel(field, text, opening);
    FUZZ_CHECK(level == std::clamp<Wide>(ExpectedUnsigned(text), opening.lower, opening.upper));
    FUZZ_CHECK(ombrel::parameters::TypedLevel(field, text, anyRange) < field.modulus);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto lower = input.ConsumeIntegral<std::int32_t>();
  const auto upper = input.ConsumeIntegral<std::int32_t>();
  const std::string text = input.ConsumeRemainingBytesAsString();

  FUZZ_CHECK(ombrel::fields::ParseUnsignedDecimal(text) == ExpectedUnsigned(text));
  const std::optional<std::int64_t> exchanged = ombrel::fields::ParseExchangedInteger(text);
  const std::optional<Wide> expectedExchanged = ExpectedExchanged(text);
  FUZZ_CHECK(exchanged.has_value() == expectedExchanged.has_value());
  if (exchanged) FUZZ_CHECK(*exchanged == *expectedExchanged);

  CheckBounded(text, lower, upper);
  CheckBounded(text, ombrel::fields::kFirstYear, ombrel::fields::kLastYear);
  CheckLevels(text, ombrel::ui::Range{lower, upper});
  return 0;
}
