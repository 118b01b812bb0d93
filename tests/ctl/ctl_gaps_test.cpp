// SPDX-License-Identifier: GPL-3.0-or-later
// What ombrelctl promises in its help and on its command line, pinned to
// the documented values: the exit codes the help gives, options given
// twice, `set intensity` without a level, and the erase's progress line,
// which only a terminal gets.
#include <gtest/gtest.h>

#include <sstream>

#include "ctl/ctl_arguments.h"
#include "ctl/ctl_commands.h"
#include "ctl/ctl_help.h"
#include "ctl/exit_codes.h"
#include "ctl/measurement_archive_sink.h"
#include "ctl/set_items.h"
#include "device/virtual/scenario.h"
#include "device/virtual/virtual_hid_library.h"

namespace ombrel::ctl {
namespace {

// Scripts test these numbers: they are the documented ones, whatever the constants say.
TEST(CtlHelpTest, GivesTheDocumentedExitCodes) {
  // The literal numbers are pinned here, so changing a constant breaks this test even if the help
  // is changed to match.
  EXPECT_EQ(kExitSuccess, 0);
  EXPECT_EQ(kExitDeviceError, 1);
  EXPECT_EQ(kExitUsageError, 2);
  EXPECT_EQ(kExitVerificationFailed, 3);
  const std::string help = ToolHelp();
  // Each entry begins with a newline and two spaces, so the code must start a help line indented
  // exactly so, not just appear somewhere in the text.
  for (const char* line : {"\n  0  success\n", "\n  1  device error:", "\n  2  usage error:",
                           "\n  3  verification failed:"}) {
    EXPECT_NE(help.find(line), std::string::npos) << line;
  }
  struct Case {
    const char* command;
    const char* says;
  };
  // Several expected texts hold a "\n" where the help's wrapping breaks the line. Rewrapping a
  // command's help text therefore breaks these matches even when the words stay the same.
  for (const Case& c : {Case{"set", "Exit code 3 when the value read back differs"},
                        Case{"usage", "Exit code 3 when the device still\nreports a usage time"},
                        Case{"battery", "Exit code 3 when the\ndevice still reports a count"},
                        Case{"selftest", "Exit code 0 when every step was acknowledged"},
                        Case{"history", "Exit code 1 when the\n          server refuses"}}) {
    const std::string text = CommandHelp(c.command);
    EXPECT_NE(text.find(c.says), std::string::npos) << c.command << ":\n" << text;
    // Each command's help ends with the common options and their exit codes.
    EXPECT_NE(text.find("\n  3  verification failed:"), std::string::npos) << c.command;
  }
}

// rfind at position 0 checks that each command's help starts with "Usage: ombrelctl " and its
// name. Every command but help must also appear in the summary at the start of a line indented two
// spaces and followed by a space.
TEST(CtlHelpTest, EveryCommandOfTheSummaryHasItsHelpAndNoOtherDoes) {
  const std::string help = ToolHelp();
  for (const char* command : {"list", "show", "set", "measurements", "usage", "battery",
                              "selftest", "history", "help"}) {
    const std::string text = CommandHelp(command);
    EXPECT_EQ(text.rfind(std::string("Usage: ombrelctl ") + command, 0), 0u) << command;
    if (std::string_view(command) != "help") {
      EXPECT_NE(help.find(std::string("\n  ") + command + " "), std::string::npos) << command;
    }
  }
  // A name that is no command, such as erase, or an empty name gets empty help.
  EXPECT_EQ(CommandHelp("erase"), "");
  EXPECT_EQ(CommandHelp(""), "");
}

// A second --device is refused even with the same value, and even when one copy stands before the
// command word. A bare --simulate counts as given, so a later --simulate=bench.json is refused
// too.
TEST(CtlGivenTwiceTest, EveryValueOptionOfTheCommonOnesIsRefusedTheSecondTime) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"show", "--device=1", "--device=2"},
        std::vector<std::string>{"show", "--device=1", "--device=1"},
        std::vector<std::string>{"--device=/dev/hidraw0", "show", "--device=SN-1"},
        std::vector<std::string>{"show", "--hid-trace=a", "--hid-trace=b"},
        std::vector<std::string>{"show", "--simulate", "--simulate=bench.json"}}) {
    const ParsedArguments parsed = ParseArguments(arguments);
    EXPECT_FALSE(parsed.arguments) << arguments[2];
    EXPECT_NE(parsed.error.find("is given twice"), std::string::npos) << parsed.error;
  }
}

TEST(CtlSetIntensityTest, NeedsALevelAndTakesNoWord) {
  // ParseSetItem takes a clock. A default-built LocalTime is given because none of these cases is
  // about time.
  const main_window::LocalClock clock = [] { return main_window::LocalTime{}; };
  struct Case {
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
  };
  // The cases are: no level, a word with --min, the word max with --max, --min above --max, and
  // --min=0 below the range. Each gets the same usage message.
  for (const Case& c : {Case{{"intensity"}, {}}, Case{{"intensity", "50"}, {{"min", "3"}}},
                        Case{{"intensity", "max"}, {{"max", "60"}}},
                        Case{{"intensity"}, {{"min", "20"}, {"max", "10"}}},
                        Case{{"intensity"}, {{"min", "0"}}}}) {
    const SetItemParse parsed = ParseSetItem(c.words, c.options, clock);
    EXPECT_FALSE(parsed.change) << c.words.size() << " words, " << c.options.size() << " options";
    EXPECT_NE(parsed.error.find("set intensity takes --min=1..100 and/or --max=1..100"),
              std::string::npos)
        << parsed.error;
  }
  // Both ends, 1 and 100, are accepted. apply returns an empty string on success and writes both
  // percentages into the record.
  const SetItemParse both = ParseSetItem({"intensity"}, {{"min", "1"}, {"max", "100"}}, clock);
  ASSERT_TRUE(both.change) << both.error;
  device::DeviceRecord record;
  EXPECT_EQ(both.change->apply(record), "");
  EXPECT_EQ(record.intensityMinPercent, 1);
  EXPECT_EQ(record.intensityMaxPercent, 100);
}

// Keeps every list it is given, as an archive that took them.
class KeepingSink : public MeasurementArchiveSink {
 public:
  // Reports success for every list and every erase note without keeping anything, so the archive
  // never holds the erase back.
  bool StoreList(const CompleteList&, std::string*) override { return true; }
  bool NoteErased(const std::string&, MeasurementList, std::string*) override { return true; }
};

class CtlEraseProgressTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    std::string error;
    // Two sleep-induction records, so a terminal's progress line reaches "2/2".
    ASSERT_TRUE(device::LoadScenario(R"({"devices": [{"clockRunning": false,
        "sleepInductionRecords": [
          {"hourMinute": 2250, "monthYear": 317, "day": 5, "durationSeconds": 1800},
          {"hourMinute": 2305, "monthYear": 317, "day": 6, "durationSeconds": 1200}]}]})",
                                     bench_, &error))
        << error;
  }
  device::VirtualHidLibrary bench_;
  KeepingSink sink_;
};

// A log or a pipe gets no "\r" line rewritten in place; a terminal does.
TEST_P(CtlEraseProgressTest, ShowsProgressOnlyOnATerminal) {
  const bool terminal = GetParam();
  const ParsedArguments parsed = ParseArguments({"measurements", "erase", "sleep", "--yes"});
  ASSERT_TRUE(parsed.arguments) << parsed.error;
  CtlEnvironment environment;
  // The parameter alone decides whether stderr counts as a terminal; err itself is always a string
  // stream.
  environment.stderrIsTerminal = terminal;
  environment.archive = &sink_;
  std::ostringstream out, err;
  EXPECT_EQ(RunCommand(*parsed.arguments, bench_, out, err, environment), kExitSuccess)
      << err.str();
  if (terminal) {
    EXPECT_NE(err.str().find("\rsleep induction 2/2"), std::string::npos) << err.str();
  } else {
    // Without a terminal, stderr must be entirely empty: not just free of "\r", but with no
    // progress line at all.
    EXPECT_EQ(err.str(), "");
  }
}

// Cases are named Terminal for true and Pipe for false.
INSTANTIATE_TEST_SUITE_P(Stderr, CtlEraseProgressTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& row) {
                           return row.param ? std::string("Terminal") : std::string("Pipe");
                         });

}  // namespace
}  // namespace ombrel::ctl
