// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ctl/ctl_arguments.h"
#include "ctl/ctl_commands.h"

namespace ombrel::ctl {
namespace {

// ombrelctl refuses a command line it cannot run before it opens any device
// library; list and history read no device plan, so they pass unchecked.
TEST(CheckCommandTest, RefusesABadCommandBeforeAnyDeviceAndLetsListAndHistoryThrough) {
  struct Case {
    std::vector<std::string> words;
    bool refused;
  };
  const std::vector<Case> cases{
      {{"set", "clock", "yesterday"}, true},
      {{"set", "sleep-induction", "7"}, true},
      {{"frobnicate"}, true},
      {{"show"}, false},
      {{"set", "alarm", "07:05"}, false},
      {{"list"}, false},
      {{"history", "list"}, false},
  };
  for (const Case& c : cases) {
    const ParsedArguments parsed = ParseArguments(c.words);
    ASSERT_TRUE(parsed.arguments) << parsed.error;
    const std::string error = CheckCommand(*parsed.arguments);
    EXPECT_EQ(!error.empty(), c.refused) << c.words[0] << ": " << error;
  }
}

}  // namespace
}  // namespace ombrel::ctl
