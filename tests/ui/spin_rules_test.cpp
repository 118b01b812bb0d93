// SPDX-License-Identifier: GPL-3.0-or-later
// The spin's own arithmetic: where a step lands, which step an arrow makes,
// what it reads back from its edit, and how it writes its position there;
// and what a digits-only edit takes from the keyboard.
#include "ui/spin_rules.h"

#include "ui/digits_only.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string_view>

namespace ombrel::ui::spin {
namespace {

// Table-driven checks of the spin rules in ui/spin_rules.h and of the digits-only filter, all pure
// functions with no window involved. Each array of cases is walked by one test that prints the
// case's name or text on failure. Step moves a position within a Range, either wrapping or
// stopping. ReadBuddyPosition and FormatPosition convert between the buddy edit's text and a
// position. IncrementAfter picks an acceleration step for how long an arrow is held, and
// ArrowDelta turns that step into a signed delta.
struct StepCase {
  std::string_view name;
  Range range;
  int position;
  int delta;
  bool wrap;
  int expected;
};

// Wrapping carries the excess around the range: 65500 + 100 is 65600, and minus the 65536 values
// of 0 to 65535 that gives 64. Likewise 10 - 20 is -10, plus 256 gives 246. The INT_MAX case needs
// arithmetic wider than int, and a range given as {59, 0} steps like {0, 59}.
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

TEST(SpinStep, LandsInsideItsRange) {
  for (const auto& c : kStepCases) {
    EXPECT_EQ(Step(c.position, c.delta, c.range, c.wrap), c.expected) << c.name;
  }
}

struct BuddyCase {
  std::string_view text;
  Range range;
  std::optional<int> position;
};

constexpr Range kMinutes{0, 59};
constexpr Range kYears{2000, 2399};

// Grouped digits, and a minus on zero, read as numbers. Any other character, a leading space or a
// value too big for int gives no position.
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

TEST(SpinBuddy, ReadsTheEditsNumberWhenItFitsTheRange) {
  for (const auto& [text, range, position] : kBuddyCases) {
    EXPECT_EQ(ReadBuddyPosition(text, range), position) << '"' << text << '"';
  }
}

// Grouping inserts the separator every three digits from the right and keeps the minus sign in
// front.
TEST(SpinBuddy, WritesPlainOrGroupedDigits) {
  EXPECT_EQ(FormatPosition(5, true), "5");
  EXPECT_EQ(FormatPosition(999, true), "999");
  EXPECT_EQ(FormatPosition(2024, true), "2,024");
  EXPECT_EQ(FormatPosition(2024, false), "2024");
  EXPECT_EQ(FormatPosition(65535, true), "65,535");
  EXPECT_EQ(FormatPosition(1234567, true), "1,234,567");
  EXPECT_EQ(FormatPosition(-1234, true), "-1,234");
}

// A French system groups with a narrow no-break space, several bytes long.
TEST(SpinBuddy, UsesTheSeparatorItIsGiven) {
  constexpr std::string_view kNarrowSpace = "\u202f";
  EXPECT_EQ(FormatPosition(65535, true, kNarrowSpace), "65\u202f535");
  EXPECT_EQ(ReadBuddyPosition("65\u202f535", {0, 65535}, kNarrowSpace), 65535);
  // Once a separator is given, the comma no longer counts as grouping.
  EXPECT_EQ(ReadBuddyPosition("65,535", {0, 65535}, kNarrowSpace), std::nullopt);
}

struct ArrowCase {
  std::string_view name;
  std::array<SpinAccel, 3> table;
  std::size_t entries;
  int heldSeconds;
  int direction;
  Range range;
  int delta;
};

// Each SpinAccel entry holds the seconds the arrow must be held before it applies and the step it
// brings. The last entry whose time has come wins; before any entry is due, or with no table, the
// step is one. A range set high to low turns up into a step of minus one.
constexpr std::array<ArrowCase, 8> kArrowCases{{
    {"no table: one unit", {}, 0, 5, 1, {0, 59}, 1},
    {"click before the first entry is due", {{{1, 100}}}, 1, 0, 1, {0, 65535}, 1},
    {"held past the first entry", {{{1, 100}}}, 1, 1, -1, {0, 65535}, -100},
    {"one unit after ten seconds", {{{10, 1}}}, 1, 30, 1, {0, 255}, 1},
    {"an entry due at once", {{{0, 2}, {2, 5}, {4, 20}}}, 3, 0, 1, {0, 999}, 2},
    {"the last entry due wins", {{{0, 2}, {2, 5}, {4, 20}}}, 3, 3, 1, {0, 999}, 5},
    {"beyond the table", {{{0, 2}, {2, 5}, {4, 20}}}, 3, 60, -1, {0, 999}, -20},
    {"range set high to low counts down on up", {}, 0, 0, 1, {59, 0}, -1},
}};

TEST(SpinArrow, StepsByTheIncrementDueWhileHeld) {
  for (const auto& c : kArrowCases) {
    // Only the filled entries of the fixed three-slot table are passed, so empty slots are never
    // read.
    const std::span<const SpinAccel> table(c.table.data(), c.entries);
    EXPECT_EQ(ArrowDelta(c.direction, IncrementAfter(table, c.heldSeconds), c.range), c.delta)
        << c.name;
  }
}

struct TypedCase {
  bool digitsOnly;
  std::string_view typed;
  bool taken;
};

// With digitsOnly off every character is taken; with it on, letters, signs, spaces and a non-ASCII
// digit are refused.
constexpr std::array<TypedCase, 8> kTypedCases{{
    {true, "7", true},
    {true, "0", true},
    {true, "a", false},
    {true, "-", false},
    {true, " ", false},
    {true, "\u0663", false},  // an Arabic-Indic three: no number the fields read
    {false, "a", true},
    {false, "\u00e9", true},
}};

TEST(DigitsOnlyEdit, TakesTypedDecimalDigitsOnly) {
  for (const auto& [digitsOnly, typed, taken] : kTypedCases) {
    EXPECT_EQ(EditTakesTypedCharacter(digitsOnly, typed), taken)
        << (digitsOnly ? "digits-only " : "free ") << '"' << typed << '"';
  }
}

}  // namespace
}  // namespace ombrel::ui::spin
