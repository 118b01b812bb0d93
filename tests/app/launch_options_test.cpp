// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/launch_options.h"

#include <gtest/gtest.h>

#include "app/named_case.h"

namespace ombrel::app {
namespace {

// These options may stand with or without "=value", so they are taken out of the arguments before
// the main parser sees them.
const std::vector<std::string_view> kOptionalValueNames{kSimulateOption, kConnectOption};

// Runs the pre-scan and the interpretation as the tool does, with no other
// options in play.
LaunchOptionsResult Interpret(const std::vector<std::string>& arguments,
                              RawLaunchArguments raw = {}) {
  // Mirrors the tool's two steps: a refusal while applying the scanned options ends with no
  // options and that error. Only the test's raw fields reach InterpretLaunchArguments besides what
  // the scan filled in.
  const auto scan = ExtractOptionalValueOptions(arguments, kOptionalValueNames);
  std::string error;
  if (!ApplyOptionalValueOptions(scan, raw, error)) return {std::nullopt, error};
  return InterpretLaunchArguments(raw);
}

// Only exact names are taken: "--simulator" stays. Nothing after "--" is scanned, so the last
// "--simulate" stays. Found options keep their order, and a bare "--connect" has no value.
TEST(OptionalValueScan, TakesOnlyTheNamedOptionsAndKeepsTheRestInOrder) {
  const auto scan = ExtractOptionalValueOptions(
      {"ombrel", "--hid-trace=t.jsonl", "--simulate=bench.json", "--open", "test", "--connect",
       "--simulator", "--", "--simulate"},
      kOptionalValueNames);
  EXPECT_EQ(scan.remaining, (std::vector<std::string>{"ombrel", "--hid-trace=t.jsonl", "--open",
                                                      "test", "--simulator", "--", "--simulate"}));
  ASSERT_EQ(scan.found.size(), 2u);
  EXPECT_EQ(scan.found[0].name, "simulate");
  EXPECT_EQ(scan.found[0].value, "bench.json");
  EXPECT_EQ(scan.found[1].name, "connect");
  EXPECT_EQ(scan.found[1].value, std::nullopt);
}

TEST(OptionalValueScan, KeepsEverythingAfterTheValueIncludingEqualsSigns) {
  // The value is split at the first "=" only.
  const auto scan = ExtractOptionalValueOptions({"--simulate=a=b.json"}, kOptionalValueNames);
  ASSERT_EQ(scan.found.size(), 1u);
  EXPECT_EQ(scan.found[0].value, "a=b.json");
}

// One accepted command line: arguments go through the pre-scan, raw stands for the options parsed
// elsewhere, and the rest are the expected results.
struct GoodCommandLine {
  const char* name;
  std::vector<std::string> arguments;
  RawLaunchArguments raw;
  bool simulate;
  std::optional<std::string> scenarioPath;
  std::vector<ServiceDialog> dialogs;
  std::optional<int> connectEntry;
};

class GoodCommandLines : public ::testing::TestWithParam<GoodCommandLine> {};

TEST_P(GoodCommandLines, GiveTheirOptions) {
  const auto& line = GetParam();
  const auto result = Interpret(line.arguments, line.raw);
  ASSERT_TRUE(result.options) << result.error;
  EXPECT_EQ(result.options->simulate, line.simulate);
  EXPECT_EQ(result.options->scenarioPath, line.scenarioPath);
  EXPECT_EQ(result.options->dialogsToOpen, line.dialogs);
  EXPECT_EQ(result.options->connectEntry, line.connectEntry);
}

// Each element is one --open value; a value may list several dialogs separated by commas.
RawLaunchArguments WithOpen(std::vector<std::string> values) {
  RawLaunchArguments raw;
  raw.openValues = std::move(values);
  return raw;
}

// A bare --connect means entry 1 and 16 is accepted. Dialogs from repeated and comma-separated
// --open values join in order, and duplicates are kept.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, GoodCommandLines,
    ::testing::Values(
        GoodCommandLine{"Nothing", {}, {}, false, std::nullopt, {}, std::nullopt},
        GoodCommandLine{"SimulateBuiltIn", {"--simulate"}, {}, true, std::nullopt, {},
                        std::nullopt},
        GoodCommandLine{"SimulateScenario", {"--simulate=/tmp/two.json"}, {}, true,
                        "/tmp/two.json", {}, std::nullopt},
        GoodCommandLine{"ConnectFirstEntry", {"--connect"}, {}, false, std::nullopt, {}, 1},
        GoodCommandLine{"ConnectLastListedEntry", {"--connect=16"}, {}, false, std::nullopt,
                        {}, 16},
        GoodCommandLine{"OpenCommaSeparatedAndRepeated", {},
                        WithOpen({"parameters,test", "patient"}), false, std::nullopt,
                        {ServiceDialog::Parameters, ServiceDialog::Test, ServiceDialog::Patient},
                        std::nullopt},
        GoodCommandLine{"OpenTheSameDialogTwice", {}, WithOpen({"test,test"}), false,
                        std::nullopt, {ServiceDialog::Test, ServiceDialog::Test}, std::nullopt}),
    NamedCase());

// errorMentions only has to appear somewhere in the error text.
struct BadCommandLine {
  const char* name;
  std::vector<std::string> arguments;
  RawLaunchArguments raw;
  const char* errorMentions;
};

class BadCommandLines : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(BadCommandLines, AreRefusedWithAReason) {
  const auto& line = GetParam();
  const auto result = Interpret(line.arguments, line.raw);
  EXPECT_FALSE(result.options);
  EXPECT_NE(result.error.find(line.errorMentions), std::string::npos) << result.error;
}

// Each helper sets one raw field and leaves the rest at their defaults, so a row shows just the
// option it tests.
RawLaunchArguments WithControl(std::string path) {
  RawLaunchArguments raw;
  raw.controlPath = std::move(path);
  return raw;
}

RawLaunchArguments WithPositional(std::string argument) {
  RawLaunchArguments raw;
  raw.positional.push_back(std::move(argument));
  return raw;
}

RawLaunchArguments WithArchive(std::string location) {
  RawLaunchArguments raw;
  raw.archivePath = std::move(location);
  return raw;
}

RawLaunchArguments WithTrace(std::string path) {
  RawLaunchArguments raw;
  raw.hidTracePath = std::move(path);
  return raw;
}

// Together with the good rows, these pin --connect to 1 through 16. Dialog names are matched with
// case, and the empty names made by ",," or a trailing comma are refused. The control path row is
// kMaxControlPathBytes + 1 bytes long.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, BadCommandLines,
    ::testing::Values(
        BadCommandLine{"SimulateEmptyFile", {"--simulate="}, {}, "--simulate="},
        BadCommandLine{"SimulateTwice", {"--simulate", "--simulate=a.json"}, {}, "more than once"},
        BadCommandLine{"ConnectZero", {"--connect=0"}, {}, "--connect"},
        BadCommandLine{"ConnectPastTheList", {"--connect=17"}, {}, "--connect"},
        BadCommandLine{"ConnectNotANumber", {"--connect=one"}, {}, "--connect"},
        BadCommandLine{"ConnectTrailingText", {"--connect=2x"}, {}, "--connect"},
        BadCommandLine{"ConnectNegative", {"--connect=-1"}, {}, "--connect"},
        BadCommandLine{"OpenUnknownDialog", {}, WithOpen({"about"}), "\"about\""},
        BadCommandLine{"OpenEmptyName", {}, WithOpen({"test,,patient"}), "\"\""},
        BadCommandLine{"OpenTrailingComma", {}, WithOpen({"test,"}), "unknown dialog"},
        BadCommandLine{"OpenWrongCase", {}, WithOpen({"Test"}), "\"Test\""},
        BadCommandLine{"ControlEmptyPath", {}, WithControl(""), "--control"},
        BadCommandLine{"ArchiveEmpty", {}, WithArchive(""),
                       "--archive needs a file name or a postgresql:// URL"},
        BadCommandLine{"ControlPathLongerThanASocketTakes", {},
                       WithControl("/" + std::string(kMaxControlPathBytes, 's')), "longer"},
        BadCommandLine{"TraceEmptyPath", {}, WithTrace(""), "--hid-trace"},
        BadCommandLine{"StrayArgument", {}, WithPositional("extra"), "\"extra\""}),
    NamedCase());

TEST(LaunchOptions, AControlPathThatJustFitsASocketAddressIsTaken) {
  // A path of exactly kMaxControlPathBytes is taken, so with the row one byte longer the limit is
  // pinned on both sides.
  const auto result = InterpretLaunchArguments(WithControl(std::string(kMaxControlPathBytes, 's')));
  EXPECT_TRUE(result.options) << result.error;
}

}  // namespace
}  // namespace ombrel::app
