// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/usage_time_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace ombrel::parameters {
namespace {

struct UsageCase {
  std::uint8_t days;
  std::uint8_t hours;
  std::uint8_t minutes;
  const char* text;
};

TEST(UsageTimeText, ShowsEachCountAsItComesWithSingularBelowTwo) {
  const UsageCase cases[] = {
      {0, 0, 0, "0 jour, 0 hr, 0 min"},
      {1, 1, 1, "1 jour, 1 hr, 1 min"},
      {2, 2, 2, "2 jours, 2 hrs, 2 mins"},
      {255, 255, 255, "255 jours, 255 hrs, 255 mins"},
      // Each unit chooses its own form.
      {12, 1, 0, "12 jours, 1 hr, 0 min"},
      {1, 2, 30, "1 jour, 2 hrs, 30 mins"},
      // Minutes and hours beyond a day's are not carried.
      {0, 25, 75, "0 jour, 25 hrs, 75 mins"},
  };
  for (const auto& usage : cases) {
    EXPECT_EQ(FormatUsageTime(usage.days, usage.hours, usage.minutes), usage.text);
  }
}

}  // namespace
}  // namespace ombrel::parameters
