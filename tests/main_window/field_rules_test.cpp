// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/field_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrel::fields {
namespace {

struct StepCase {
  int position, delta, lower, upper, expected;
};

TEST(FieldRules, StepWrapsAtBothEndsWithoutCarry) {
  const StepCase cases[] = {
      {59, +1, 0, 59, 0},         // minute up from 59
      {0, -1, 0, 59, 59},         // minute down from 00
      {23, +1, 0, 23, 0},         // hour up from 23
      {31, +1, 1, 31, 1},         // day up from 31
      {1, -1, 1, 31, 31},         // day down from 01
      {12, +1, 1, 12, 1},         // month up from 12
      {2399, +1, 2000, 2399, 2000},
      {2000, -1, 2000, 2399, 2399},
      {2099, +1, 2000, 2399, 2100},
      {30, +1, 0, 59, 31},
      {65500, +100, 0, 65535, 65600},  // not at an end: a plain step
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StepWithWrap(c.position, c.delta, c.lower, c.upper), c.expected)
        << c.position << " by " << c.delta << " in " << c.lower << ".." << c.upper;
  }
}

struct TypedCase {
  std::string text;
  int lower, upper, expected;
};

TEST(FieldRules, TypedTextIsBoundedToTheRange) {
  const TypedCase cases[] = {
      {"75", 0, 59, 59},
      {"0", 1, 31, 1},
      {"", 0, 23, 0},
      {"", 1, 31, 1},
      {"2", 2000, 2399, 2000},
      {"202", 2000, 2399, 2000},
      {"2024", 2000, 2399, 2024},
      {"2500", 2000, 2399, 2399},
      {"1999", 2000, 2399, 2000},
      {"abc", 0, 59, 0},
      // Longer than any integer type: bounded, never undefined.
      {"99999999999999999999999999999999", 0, 59, 59},
      {"70000", 0, 65535, 65535},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseTypedValue(c.text, c.lower, c.upper), c.expected) << '"' << c.text << '"';
  }
}

TEST(FieldRules, ExchangeAcceptsOnlyIntegers) {
  EXPECT_EQ(ParseExchangedInteger("07"), 7);
  EXPECT_EQ(ParseExchangedInteger(" 12 "), 12);
  EXPECT_EQ(ParseExchangedInteger("-3"), -3);
  EXPECT_FALSE(ParseExchangedInteger(""));
  EXPECT_FALSE(ParseExchangedInteger("  "));
  EXPECT_FALSE(ParseExchangedInteger("1a"));
  EXPECT_FALSE(ParseExchangedInteger("-"));
}

TEST(FieldRules, TwoDigitFormAndYearSplit) {
  EXPECT_EQ(TwoDigits(7), "07");
  EXPECT_EQ(TwoDigits(0), "00");
  EXPECT_EQ(TwoDigits(23), "23");
  EXPECT_EQ(TwoDigits(150), "150");
  EXPECT_EQ(FullYear(0, 17), 2017);
  EXPECT_EQ(FullYear(3, 99), 2399);
  const auto year = SplitYear(2100);
  EXPECT_EQ(year.century, 1);
  EXPECT_EQ(year.yearInCentury, 0);
}

}  // namespace
}  // namespace ombrel::fields
