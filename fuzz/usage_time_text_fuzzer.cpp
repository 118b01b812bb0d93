// SPDX-License-Identifier: GPL-3.0-or-later
// The usage time of the parameters dialog over every count, against the
// same text written with printf: plain decimal, 0 and 1 singular, nothing
// carried from minutes into hours or hours into days.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <string>

#include "fuzz_check.h"
#include "core/usage_time_text.h"

namespace {

std::string ExpectedText(int days, int hours, int minutes) {
  char text[64];
  std::snprintf(text, sizeof text, "%d %s, %d %s, %d %s", days, days < 2 ? "jour" : "jours", hours,
                hours < 2 ? "hr" : "hrs", minutes, minutes < 2 ? "min" : "mins");
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto days = input.ConsumeIntegral<std::uint8_t>();
  const auto hours = input.ConsumeIntegral<std::uint8_t>();
  const auto minutes = input.ConsumeIntegral<std::uint8_t>();
  FUZZ_CHECK(ombrel::parameters::FormatUsageTime(days, hours, minutes) ==
             ExpectedText(days, hours, minutes));
  return 0;
}
