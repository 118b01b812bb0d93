// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/ctl_arguments.h"

#include <gtest/gtest.h>

namespace ombrel::ctl {
namespace {

// The common options --all, --json, --simulate and --hid-trace may stand between the command's
// words. A command option takes its value either as the next word (--red 5) or after "=". After
// "--" every argument is a word, so "--not-an-option" joins words, while the options and "--"
// itself are removed.
TEST(CtlArgumentsTest, CommonOptionsGoAnywhereAndCommandOptionsByName) {
  const ParsedArguments parsed =
      ParseArguments({"set", "--all", "led", "rgb", "--red", "5", "--green=6", "--json",
                      "--simulate=bench.json", "--hid-trace=t", "--", "--not-an-option"});
  ASSERT_TRUE(parsed.arguments) << parsed.error;
  const CtlArguments& arguments = *parsed.arguments;
  EXPECT_TRUE(arguments.all);
  EXPECT_TRUE(arguments.json);
  EXPECT_TRUE(arguments.simulate);
  EXPECT_EQ(arguments.scenarioPath, "bench.json");
  EXPECT_EQ(arguments.hidTracePath, "t");
  EXPECT_EQ(arguments.words, (std::vector<std::string>{"set", "led", "rgb", "--not-an-option"}));
  EXPECT_EQ(arguments.options.at("red"), "5");
  EXPECT_EQ(arguments.options.at("green"), "6");
}

// Each case must leave arguments empty and put an error containing says. An empty value after "="
// counts as no value, an option without a value refuses "=yes" or "=no", and an unknown option is
// refused whether long or short.
TEST(CtlArgumentsTest, RefusesWhatItCannotTake) {
  struct Case {
    std::vector<std::string> arguments;
    std::string says;
  };
  const std::vector<Case> cases{
      {{"show", "--json", "--json"}, "--json is given twice"},
      {{"show", "--device"}, "--device needs a value"},
      {{"show", "--device="}, "--device needs a value"},
      {{"show", "--simulate="}, "needs a file name"},
      {{"history", "list", "--archive"}, "--archive needs a file name or a postgresql:// URL"},
      {{"history", "list", "--archive="}, "--archive needs a file name or a postgresql:// URL"},
      {{"show", "--all=yes"}, "--all takes no value"},
      {{"usage", "reset", "--yes=no"}, "--yes takes no value"},
      {{"set", "led", "rgb", "--red"}, "--red needs a value"},
      {{"set", "led", "rgb", "--red=1", "--red=2"}, "--red is given twice"},
      {{"show", "--colour"}, "unknown option --colour"},
      {{"show", "-x"}, "unknown option -x"},
  };
  for (const Case& each : cases) {
    const ParsedArguments parsed = ParseArguments(each.arguments);
    EXPECT_FALSE(parsed.arguments) << each.says;
    EXPECT_NE(parsed.error.find(each.says), std::string::npos) << parsed.error;
  }
}

}  // namespace
}  // namespace ombrel::ctl
