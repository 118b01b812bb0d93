// SPDX-License-Identifier: GPL-3.0-or-later
// The spin's own arithmetic: where a step lands, what it reads back from its
// edit, and how it writes its position there.
#include "support/spin_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string_view>

namespace ombrel::testing::spin {
namespace {

// Each row is one Step call and its expected result. The name is printed when that row fails.
struct StepCase {
  std::string_view name;
  ui::Range range;
  int position;
  int delta;
  bool wrap;
  int expected;
};

// Some rows traced through Step. For "overshoot", 65500+100=65600, which is one span of 65536 past
// 0, leaving 64. For "full 32-bit", INT_MAX+1 is computed in 64 bits, the span is 2^32, and the
// result lands on INT_MIN. For "upside down", {59,0} behaves as 0..59.
constexpr std::array<StepCase, 11> kStepCases{{
    {"inside the range", {0, 59}, 30, 1, true, 31},
    {"top up wraps to the bottom", {0, 59}, 59, 1, true, 0},
    {"bottom down wraps to the top", {0, 59}, 0, -1, true, 59},
    {"year wraps up", {2000, 2399}, 2399, 1, true, 2000},
    {"year wraps down", {2000, 2399}, 2000, -1, true, 2399},
    {"overshoot carries past the bottom", {0, 65535}, 65500, 100, true, 64},
    {"undershoot carries past the top", {0, 255}, 10, -20, true, 246},
    {"without wrap stops at the top", {0, 59}, 59, 1, false, 59},
    {"without wrap stops at the bottom", {1, 31}, 1, -5, false, 1},
    {"full 32-bit range wraps without overflow", {INT_MIN, INT_MAX}, INT_MAX, 1, true, INT_MIN},
    {"range given upside down", {59, 0}, 59, 1, true, 0},
}};

// Each row is checked on its own, so one wrong case does not hide the others.
TEST(SpinStep, LandsInsideItsRange) {
  for (const auto& c : kStepCases) {
    EXPECT_EQ(Step(c.position, c.delta, c.range, c.wrap), c.expected) << c.name;
  }
}

struct BuddyCase {
  std::string_view text;
  ui::Range range;
  std::optional<int> position;
};

constexpr ui::Range kMinutes{0, 59};
constexpr ui::Range kYears{2000, 2399};

// "-0" reads as 0. "99999999999" does not fit in an int, so from_chars fails. A leading space is
// not skipped.
constexpr std::array<BuddyCase, 9> kBuddyCases{{
    {"07", kMinutes, 7},
    {"", kMinutes, 0},
    {"2,024", kYears, 2024},
    {"-0", kMinutes, 0},
    {"75", kMinutes, std::nullopt},  // above the range: the spin keeps its own
    {"", kYears, std::nullopt},      // empty reads 0, below the years
    {"7a", kMinutes, std::nullopt},
    {" 7", kMinutes, std::nullopt},
    {"99999999999", kYears, std::nullopt},
}};

// Structured bindings pull each row apart. The quoted text is printed on failure so that an empty
// text stays visible.
TEST(SpinBuddy, ReadsTheEditsNumberWhenItFitsTheRange) {
  for (const auto& [text, range, position] : kBuddyCases) {
    EXPECT_EQ(ReadBuddyPosition(text, range), position) << '"' << text << '"';
  }
}

// Groups are counted from the right, so 2024 becomes "2,024" and not "202,4". The sign stays
// outside the groups.
TEST(SpinBuddy, WritesPlainOrGroupedDigits) {
  EXPECT_EQ(FormatPosition(5, true), "5");
  EXPECT_EQ(FormatPosition(999, true), "999");
  EXPECT_EQ(FormatPosition(2024, true), "2,024");
  EXPECT_EQ(FormatPosition(2024, false), "2024");
  EXPECT_EQ(FormatPosition(65535, true), "65,535");
  EXPECT_EQ(FormatPosition(1234567, true), "1,234,567");
  EXPECT_EQ(FormatPosition(-1234, true), "-1,234");
}

}  // namespace
}  // namespace ombrel::testing::spin
