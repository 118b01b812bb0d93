// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "app/named_case.h"
#include "app/process/ombrel_process.h"
#include "support/scratch_directory.h"

namespace ombrel::app {
namespace {

namespace fs = std::filesystem;

// Each test works in its own scratch folder, which holds its sockets, traces and scenario files.
class OmbrelProcessTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scratch_.made()); }

  std::string InDirectory(const std::string& name) const { return scratch_.Path(name); }

  tests::ScratchDirectory scratch_{"ombrel-process"};
};

// Asks `line` until `accept` takes the answer; the last answer.
std::string AskUntil(ControlClient& client, const std::string& line,
                     const std::function<bool(const std::string&)>& accept) {
  // Up to 500 tries 20 ms apart, each Ask also waiting for its answer. The last answer is returned
  // even when it was never accepted, so the caller's expectation shows what the tool said.
  std::string answer;
  for (int attempt = 0; attempt < 500; ++attempt) {
    answer = client.Ask(line + "\n");
    if (accept(answer)) break;
    usleep(20'000);
  }
  return answer;
}

// Returns null for any answer not starting with "ok ". Parsing without exceptions yields a
// discarded value for bad JSON, so callers check is_object rather than catching.
nlohmann::json Detail(const std::string& answer) {
  if (!answer.starts_with("ok ")) return nullptr;
  return nlohmann::json::parse(answer.substr(3), nullptr, false);
}

// With --exit-when-ready, stdout must be exactly "ready\n" and nothing else.
TEST_F(OmbrelProcessTest, OnVirtualDevicesItStartsPrintsReadyAndEnds) {
  OmbrelProcess ombrel({"--simulate", "--exit-when-ready"});
  ASSERT_TRUE(ombrel.started());
  EXPECT_EQ(ombrel.WaitForExit(), 0) << ombrel.Stderr();
  EXPECT_EQ(ombrel.Stdout(), "ready\n");
}

// The whole start-up chain: scenario, trace, connection, service dialogs.
TEST_F(OmbrelProcessTest, ConnectsAndOpensTheDialogsBeforeItIsReady) {
  const std::string trace = InDirectory("trace.jsonl");
  OmbrelProcess ombrel({"--simulate", "--connect=2", "--open=test,parameters",
                        "--hid-trace=" + trace, "--exit-when-ready"});
  ASSERT_EQ(ombrel.WaitForExit(), 0) << ombrel.Stderr();
  EXPECT_EQ(ombrel.Stdout(), "ready\n");
  std::ifstream lines(trace);
  int opened = 0;
  int closed = 0;
  // Each trace line is one JSON call record; a line that does not parse fails the test at once.
  for (std::string line; std::getline(lines, line);) {
    const auto call = nlohmann::json::parse(line, nullptr, false);
    ASSERT_FALSE(call.is_discarded()) << line;
    if (call["op"] == "Open") {
      EXPECT_EQ(call["index"], 1) << "entry 2 is the second device";
      EXPECT_EQ(call["status"], 0);
      ++opened;
    }
    if (call["op"] == "Close") ++closed;
  }
  // Exactly one device is opened, so --connect=2 does not also open another entry.
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1) << "the device is closed when the main dialog ends";
}

TEST_F(OmbrelProcessTest, ServesTheControlChannelToItsUserOnly) {
  const std::string socketPath = InDirectory("control");
  OmbrelProcess ombrel({"--simulate", "--control=" + socketPath});
  ControlClient client(socketPath);
  ASSERT_TRUE(client.connected()) << ombrel.Stderr();
  // lstat does not follow symlinks, so only a real socket file passes. The 07777 mask keeps the
  // setuid, setgid and sticky bits, so 0600 excludes those too.
  struct stat info {};
  ASSERT_EQ(lstat(socketPath.c_str(), &info), 0);
  EXPECT_TRUE(S_ISSOCK(info.st_mode));
  EXPECT_EQ(info.st_mode & 07777, 0600u);

  // Retried, because the main dialog may not answer for its control right after the channel is up.
  const auto button = Detail(AskUntil(client, "control 102 1001",
                                      [](const std::string& a) { return a.starts_with("ok"); }));
  ASSERT_TRUE(button.is_object());
  EXPECT_EQ(button["id"], 1001);
  EXPECT_EQ(button["text"], "Connecter");
  EXPECT_EQ(button["checked"], 0);
  EXPECT_GT(button["rect"]["right"].get<int>(), button["rect"]["left"].get<int>());

  // Each malformed command gets an error line, and the channel stays usable for the next one.
  EXPECT_EQ(client.Ask("quit now\n"), "error extra argument");
  EXPECT_EQ(client.Ask(std::string(5000, 'x') + "\n"), "error line too long");
  // "\r\n" is taken as a line end: the answer concerns the command itself, not its syntax.
  EXPECT_EQ(client.Ask("plug 1\r\n"), "error already plugged");
  // Only "qu" is sent, so no answer may come. The later "it\n" completes "quit", which shows the
  // tool joins a line across separate writes.
  ASSERT_TRUE(client.Send("qu"));
  EXPECT_EQ(client.ReadLine(300ms), "<none>") << "no answer before the line ends";
  EXPECT_EQ(client.Ask("it\n"), "ok");
  EXPECT_EQ(ombrel.WaitForExit(), 0) << ombrel.Stderr();
  // The tool removes its socket file when it ends.
  EXPECT_FALSE(fs::exists(socketPath)) << "the socket file outlived the tool";
}

TEST_F(OmbrelProcessTest, DrivesTheMainDialogAndTheVirtualDevicesOverTheChannel) {
  const std::string socketPath = InDirectory("control");
  OmbrelProcess ombrel({"--simulate", "--control=" + socketPath});
  ControlClient client(socketPath);
  ASSERT_TRUE(client.connected()) << ombrel.Stderr();
  // Makes a predicate that accepts an "ok" answer whose JSON "checked" field equals `state`.
  const auto checked = [](int state) {
    return [state](const std::string& answer) {
      const auto detail = Detail(answer);
      return detail.is_object() && detail["checked"] == state;
    };
  };
  // Connecting is retried until the tool accepts it; the control is then polled until it shows
  // checked.
  ASSERT_EQ(AskUntil(client, "connect", [](const std::string& a) { return a == "ok"; }), "ok");
  EXPECT_TRUE(checked(1)(AskUntil(client, "control 102 1001", checked(1))));

  EXPECT_EQ(client.Ask("menu 32784\n"), "ok");
  // The dialog list is polled until both dialogs are listed in this order.
  EXPECT_EQ(AskUntil(client, "dialogs", [](const std::string& a) { return a == "ok [102,101]"; }),
            "ok [102,101]");

  // After unplugging, the control is expected unchecked at once, without retrying.
  EXPECT_EQ(client.Ask("unplug /dev/hidraw-virtual-1\n"), "ok");
  EXPECT_TRUE(checked(0)(client.Ask("control 102 1001\n")));
  EXPECT_EQ(client.Ask("quit\n"), "ok");
  EXPECT_EQ(ombrel.WaitForExit(), 0) << ombrel.Stderr();
}

// A modal dialog open when quit comes must not keep the tool alive.
TEST_F(OmbrelProcessTest, QuitEndsTheRunWhileModalDialogsAreOpen) {
  const std::string socketPath = InDirectory("control");
  // --connect is given without a number here.
  OmbrelProcess ombrel(
      {"--simulate", "--connect", "--open=parameters,patient", "--control=" + socketPath});
  ControlClient client(socketPath);
  ASSERT_TRUE(client.connected()) << ombrel.Stderr();
  EXPECT_EQ(
      AskUntil(client, "dialogs", [](const std::string& a) { return a == "ok [102,136,138]"; }),
      "ok [102,136,138]");
  // The modal dialogs hold the main dialog: no menu command reaches it.
  EXPECT_EQ(client.Ask("menu 32783\n"), "error busy");
  // The refused menu command leaves the open dialogs unchanged.
  EXPECT_EQ(client.Ask("dialogs\n"), "ok [102,136,138]");
  EXPECT_EQ(client.Ask("quit\n"), "ok");
  EXPECT_EQ(ombrel.WaitForExit(), 0) << ombrel.Stderr();
}

// One refused start: its arguments, the expected exit code and a text its stderr must contain.
struct RefusedStart {
  const char* name;
  std::vector<std::string> arguments;
  int exitCode;
  const char* stderrMentions;
};

class RefusedStarts : public OmbrelProcessTest,
                      public ::testing::WithParamInterface<RefusedStart> {};

// A refused start must write nothing to stdout.
TEST_P(RefusedStarts, EndAtOnceWithAReason) {
  OmbrelProcess ombrel(GetParam().arguments);
  EXPECT_EQ(ombrel.WaitForExit(), GetParam().exitCode);
  EXPECT_NE(ombrel.Stderr().find(GetParam().stderrMentions), std::string::npos) << ombrel.Stderr();
  EXPECT_EQ(ombrel.Stdout(), "");
}

// In these cases, command-line mistakes end with 2, and files that cannot be loaded or created end
// with 1.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, RefusedStarts,
    ::testing::Values(
        RefusedStart{"UnknownDialog", {"--simulate", "--open=about"}, 2, "\"about\""},
        RefusedStart{"ConnectEntryZero", {"--simulate", "--connect=0"}, 2, "--connect"},
        RefusedStart{"SpaceInsteadOfEquals", {"--simulate", "bench.json"}, 2, "\"bench.json\""},
        RefusedStart{"UnknownOption", {"--simulated"}, 2, "simulated"},
        RefusedStart{"MissingScenario",
                     {"--simulate=/nonexistent/bench.json"},
                     1,
                     "/nonexistent/bench.json"},
        RefusedStart{"TraceInAMissingFolder",
                     {"--simulate", "--hid-trace=/nonexistent/t.jsonl"},
                     1,
                     "trace"}),
    NamedCase());

// Each search restarts one character after the last match, so overlapping matches count: "aa"
// occurs twice in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The lines the tool itself wrote ("ombrel: ..."); Qt may add its own.
std::vector<std::string> ToolLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    if (line.starts_with("ombrel: ")) lines.push_back(line);
  }
  return lines;
}

// A scenario the tool cannot use: one line naming the file once and giving
// the system's reason or the JSON mistake with its place.
TEST_F(OmbrelProcessTest, AnUnusableScenarioIsRefusedWithItsReasonOnce) {
  const std::string badJson = InDirectory("bad.json");
  { std::ofstream(badJson) << "{\n  \"devices\": [,]\n}\n"; }
  struct Case {
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {"/nonexistent/bench.json", ": No such file or directory"},
      {badJson, ": not valid JSON, at line 2, column 15: syntax error"},
  };
  for (const Case& refused : cases) {
    OmbrelProcess ombrel({"--simulate=" + refused.path});
    EXPECT_EQ(ombrel.WaitForExit(), 1) << refused.path;
    const std::vector<std::string> said = ToolLines(ombrel.Stderr());
    ASSERT_EQ(said.size(), 1u) << ombrel.Stderr();
    EXPECT_TRUE(
        said[0].starts_with("ombrel: cannot load the scenario " + refused.path + refused.reason))
        << said[0];
    // The path is counted in all of stderr, Qt's lines included, so no second message may repeat
    // it.
    EXPECT_EQ(Occurrences(ombrel.Stderr(), refused.path), 1u) << ombrel.Stderr();
  }
}

// A regular file at the control path must make the tool end with 1 and keep the file's content.
TEST_F(OmbrelProcessTest, AControlPathHeldByAnotherFileIsLeftAlone) {
  const std::string taken = InDirectory("notes");
  { std::ofstream(taken) << "keep"; }
  OmbrelProcess ombrel({"--simulate", "--control=" + taken});
  EXPECT_EQ(ombrel.WaitForExit(), 1);
  EXPECT_NE(ombrel.Stderr().find("not a socket"), std::string::npos) << ombrel.Stderr();
  std::string kept;
  std::getline(std::ifstream(taken), kept);
  EXPECT_EQ(kept, "keep");
}

// Help and the udev rule must work on a machine without any display.
TEST_F(OmbrelProcessTest, HelpAndTheUdevRuleNeedNoDisplay) {
  // The empty values remove these variables, including the offscreen default OmbrelProcess would
  // otherwise set.
  const std::map<std::string, std::string> noDisplay{
      {"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
  OmbrelProcess help({"--help"}, noDisplay);
  ASSERT_EQ(help.WaitForExit(), 0) << help.Stderr();
  for (const char* option : {"--simulate[=FILE]", "--hid-trace", "--control", "--open",
                             "--connect[=N]", "--exit-when-ready", "--print-udev-rule"}) {
    EXPECT_NE(help.Stdout().find(option), std::string::npos) << option;
  }
  EXPECT_NE(help.Stdout().find("--version"), std::string::npos);
  OmbrelProcess version({"--version"}, noDisplay);
  ASSERT_EQ(version.WaitForExit(), 0) << version.Stderr();
  // OMBREL_VERSION is the same build definition the tool is compared against.
  EXPECT_EQ(version.Stdout(), std::string("ombrel ") + OMBREL_VERSION + "\n");
  OmbrelProcess rule({"--print-udev-rule"}, noDisplay);
  ASSERT_EQ(rule.WaitForExit(), 0) << rule.Stderr();
  EXPECT_NE(rule.Stdout().find("ATTRS{idVendor}==\"10c4\", ATTRS{idProduct}==\"aa02\""),
            std::string::npos)
      << rule.Stdout();
}

// Without any display the tool says in one line what it needs and how to
// run without one, instead of Qt's abort.
TEST_F(OmbrelProcessTest, WithoutADisplayItSaysWhatItNeedsAndEndsWithOne) {
  // XDG_SESSION_TYPE is removed as well, so nothing in the environment points to a graphical
  // session.
  OmbrelProcess ombrel({"--simulate"}, {{"QT_QPA_PLATFORM", ""},
                                        {"DISPLAY", ""},
                                        {"WAYLAND_DISPLAY", ""},
                                        {"XDG_SESSION_TYPE", ""}});
  EXPECT_EQ(ombrel.WaitForExit(), 1);
  // Only the tool's line: Qt's advice and warnings are held back.
  const std::string& said = ombrel.Stderr();
  // Exactly one newline in the whole of stderr means the tool's line is the only output.
  EXPECT_EQ(Occurrences(said, "\n"), 1u) << said;
  EXPECT_TRUE(said.starts_with("ombrel: ")) << said;
  EXPECT_NE(said.find("graphical session"), std::string::npos) << said;
  EXPECT_NE(said.find("QT_QPA_PLATFORM=offscreen"), std::string::npos) << said;
  EXPECT_NE(said.find("--help"), std::string::npos) << said;
  EXPECT_EQ(ombrel.Stdout(), "");
}

}  // namespace
}  // namespace ombrel::app
