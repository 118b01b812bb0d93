// SPDX-License-Identifier: GPL-3.0-or-later
// Editing rules of the numeric fields, as plain functions of a value and a
// range: spin steps with wrap, typed entry, the two-digit form and the year
// split. The dialogs bind them to their controls.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ombrel::fields {

// The value a spin step from `position` by `delta` gives in [lower, upper]:
// a step from one end goes to the other end; no carry into other fields.
std::int64_t StepWithWrap(std::int64_t position, std::int64_t delta, std::int64_t lower,
                          std::int64_t upper);

// Typed text read as an unsigned decimal number: the leading digits after
// any blanks, saturating instead of overflowing; no digit reads as 0.
std::uint64_t ParseUnsignedDecimal(std::string_view text);

// Typed text bounded to [lower, upper].
std::int64_t ParseTypedValue(std::string_view text, std::int64_t lower, std::int64_t upper);

// The check of the data exchange: an integer with optional blanks and sign
// around it; nullopt for anything else (empty text included).
std::optional<std::int64_t> ParseExchangedInteger(std::string_view text);

// "07", "23", "150": decimal, with a leading "0" below 10.
std::string TwoDigits(int value);

// The full year of the record's two year bytes, and back.
int FullYear(std::uint8_t century, std::uint8_t yearInCentury);
struct YearBytes {
  std::uint8_t century;
  std::uint8_t yearInCentury;
};
YearBytes SplitYear(int fullYear);

inline constexpr int kFirstYear = 2000;
inline constexpr int kLastYear = 2399;

}  // namespace ombrel::fields
