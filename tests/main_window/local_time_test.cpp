// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/local_time.h"

#include <gtest/gtest.h>

#include <ctime>

namespace ombrel::main_window {
namespace {

// Broken down and put together again, each instant is itself: the fields are
// the local calendar's, whichever C library call gives them.
TEST(LocalCalendarTime, RoundTripsThroughTheLocalCalendar) {
  for (const std::time_t when : {std::time_t{0} + 86400, std::time_t{951782400},
                                 std::time_t{1700000000}, std::time(nullptr)}) {
    std::tm parts{};
    ASSERT_TRUE(LocalCalendarTime(when, &parts)) << when;
    parts.tm_isdst = -1;
    EXPECT_EQ(std::mktime(&parts), when) << when;
  }
}

TEST(LocalCalendarTime, SystemLocalTimeIsToday) {
  std::tm parts{};
  ASSERT_TRUE(LocalCalendarTime(std::time(nullptr), &parts));
  const LocalTime now = SystemLocalTime();
  EXPECT_EQ(now.year, parts.tm_year + 1900);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.weekday, 0);
  EXPECT_LE(now.weekday, 6);
}

}  // namespace
}  // namespace ombrel::main_window
