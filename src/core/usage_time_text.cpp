// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/usage_time_text.h"

namespace ombrel::parameters {
namespace {

// Counts below this take the singular.
constexpr int kFirstPlural = 2;

// Counts 0 and 1 take the singular unit, 2 and up the plural: 1 gives "1 jour, " and 5 gives "5
// jours, ".
std::string CountWithUnit(int count, const char* singular, const char* plural) {
  return std::to_string(count) + (count < kFirstPlural ? singular : plural);
}

}  // namespace

std::string FormatUsageTime(std::uint8_t days, std::uint8_t hours, std::uint8_t minutes) {
  // Each count is formatted on its own, so 0 days and 25 hours read "0 jour, 25 hrs, " with
  // nothing carried over.
  return CountWithUnit(days, " jour, ", " jours, ") + CountWithUnit(hours, " hr, ", " hrs, ") +
         CountWithUnit(minutes, " min", " mins");
}

}  // namespace ombrel::parameters
