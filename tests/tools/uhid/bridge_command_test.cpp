// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/uhid/bridge_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrel::uhid {
namespace {

// Tests how the bridge reads text commands. ParseBridgeCommand maps one line to a BridgeCommand,
// or to nullopt when it refuses the line. BridgeCommandName gives a word that parses back to the
// same command. CommandLineSplitter collects chunks of input and returns only complete lines.
struct ParseCase {
  std::string line;
  std::optional<BridgeCommand> expected;
};

class ParseBridgeCommandTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseBridgeCommandTest, ReadsTheCommandWord) {
  EXPECT_EQ(ParseBridgeCommand(GetParam().line), GetParam().expected) << GetParam().line;
}

// Blanks, tabs and a trailing "\r" around the word are trimmed. A line is refused if it uses upper
// case, adds letters to the word, carries an argument, or has nothing but blanks.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseBridgeCommandTest,
    ::testing::Values(ParseCase{"plug", BridgeCommand::Plug},
                      ParseCase{"unplug", BridgeCommand::Unplug},
                      ParseCase{"silent", BridgeCommand::Silent},
                      ParseCase{"talk", BridgeCommand::Talk},
                      ParseCase{"quit", BridgeCommand::Quit},
                      // A terminal or a Windows editor may add blanks and "\r".
                      ParseCase{"  unplug \r", BridgeCommand::Unplug},
                      ParseCase{"\tquit", BridgeCommand::Quit}, ParseCase{"PLUG", std::nullopt},
                      ParseCase{"plugged", std::nullopt}, ParseCase{"plug now", std::nullopt},
                      ParseCase{"", std::nullopt}, ParseCase{"   ", std::nullopt}));

TEST(BridgeCommandName, IsWhatParsesBack) {
  for (const BridgeCommand command :
       {BridgeCommand::Plug, BridgeCommand::Unplug, BridgeCommand::Silent, BridgeCommand::Talk,
        BridgeCommand::Quit}) {
    EXPECT_EQ(ParseBridgeCommand(BridgeCommandName(command)), command);
  }
}

TEST(CommandLineSplitter, JoinsPiecesAndSplitsLines) {
  CommandLineSplitter splitter;
  // A chunk with no line end returns nothing and is kept for the next Append.
  EXPECT_TRUE(splitter.Append("si").empty());
  EXPECT_EQ(splitter.Append("lent\ntalk\nunp"), (std::vector<std::string>{"silent", "talk"}));
  // Two line ends in a row yield an empty string, so empty lines are passed on and not dropped.
  EXPECT_EQ(splitter.Append("lug\n\n"), (std::vector<std::string>{"unplug", ""}));
}

// However much a writer sends without a line end, the bridge holds one line.
TEST(CommandLineSplitter, CutsAnOverlongLineAndKeepsTheNext) {
  CommandLineSplitter splitter;
  // Four times the limit with no line end returns nothing. When the line end arrives, the line
  // comes out cut to exactly kMaxCommandLineBytes, and the line after it is left whole.
  const std::string flood(kMaxCommandLineBytes * 4, 'x');
  EXPECT_TRUE(splitter.Append(flood).empty());
  const std::vector<std::string> lines = splitter.Append("\nquit\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(kMaxCommandLineBytes, 'x'));
  EXPECT_EQ(lines[1], "quit");
}

}  // namespace
}  // namespace ombrel::uhid
