// SPDX-License-Identifier: GPL-3.0-or-later
// Every command's --json document has the one layout the manual page
// documents, on success and on each kind of failure, with the stable
// error code of what went wrong.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/process/ombrel_process.h"
#include "ctl/process/ctl_run.h"
#include "support/scratch_directory.h"

namespace ombrel::ctl {
namespace {

using nlohmann::json;

// The only codes an error object may carry; any other value, or a code that is not text, is
// reported by ErrorProblems.
const std::set<std::string> kErrorCodes{"usage",   "no-device",    "several-devices",
                                        "access-denied", "timeout", "device-error",
                                        "read-back-mismatch", "archive"};

// Collects an object's keys into a set, so layouts are compared regardless of order, and both a
// missing and an extra key make the sets differ.
std::set<std::string> Keys(const json& object) {
  std::set<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.insert(key);
  return keys;
}

// What in `error` departs from {"code", "message", "detail"}; null is no error.
std::string ErrorProblems(const json& error) {
  // A null error is the success case and has nothing to check.
  if (error.is_null()) return "";
  // Returns at once on a wrong key set, because the checks below read all three keys from a const
  // object and must not touch one that is absent.
  if (!error.is_object() || Keys(error) != std::set<std::string>{"code", "message", "detail"}) {
    return " error keys " + error.dump();
  }
  std::string problems;
  // A code that is not a string is caught before get<std::string> is tried on it.
  if (!error["code"].is_string() || !kErrorCodes.contains(error["code"].get<std::string>())) {
    problems += " unknown code " + error["code"].dump();
  }
  // The message must be non-empty and one line; the type check comes first so the string reads
  // after it never see a non-string.
  if (!error["message"].is_string() || error["message"].get<std::string>().empty() ||
      error["message"].get<std::string>().find('\n') != std::string::npos) {
    problems += " message not one line: " + error["message"].dump();
  }
  // Detail only has to be text; an empty string passes.
  if (!error["detail"].is_string()) problems += " detail not text";
  return problems;
}

bool TextOrNull(const json& value) { return value.is_string() || value.is_null(); }

// What in `document` departs from the documented layout; empty when none.
std::string LayoutProblems(const json& document) {
  if (!document.is_object()) return "not an object";
  const std::set<std::string> top{"tool", "version", "format", "devices", "result", "error"};
  // The document must have exactly these six keys; with any other set the field checks below are
  // skipped and only the keys are reported.
  if (Keys(document) != top) return "top-level keys " + document.dump();
  std::string problems;
  if (document["tool"] != "ombrelctl") problems += " tool";
  // Compares with the version the build passes in, so a stale or mistyped version in the output is
  // caught.
  if (document["version"] != OMBREL_VERSION) problems += " version";
  if (document["format"] != 1) problems += " format";
  // A document-level result may be null or an object, never an array or scalar.
  if (!document["result"].is_null() && !document["result"].is_object()) problems += " result";
  problems += ErrorProblems(document["error"]);
  // Without an array the per-device loop below has nothing to walk, so checking stops here.
  if (!document["devices"].is_array()) return problems + " devices not an array";
  for (const json& entry : document["devices"]) {
    // An entry with the wrong keys is reported and skipped, because the checks after this read its
    // four keys.
    if (Keys(entry) != std::set<std::string>{"device", "result", "error", "exit_code"}) {
      problems += " device entry keys " + entry.dump();
      continue;
    }
    const json& device = entry["device"];
    // The device descriptor must have five keys; entry is an integer or null, the other four text
    // or null.
    if (Keys(device) != std::set<std::string>{"entry", "path", "product", "serial", "identity"}) {
      problems += " device keys " + device.dump();
    } else if (!(device["entry"].is_number_integer() || device["entry"].is_null()) ||
               !TextOrNull(device["path"]) || !TextOrNull(device["product"]) ||
               !TextOrNull(device["serial"]) || !TextOrNull(device["identity"])) {
      problems += " device types " + device.dump();
    }
    if (!entry["result"].is_null() && !entry["result"].is_object()) problems += " device result";
    problems += ErrorProblems(entry["error"]);
    // exit_code must be an integer and not, for example, a numeric string.
    if (!entry["exit_code"].is_number_integer()) problems += " exit_code";
    // The exit code is 0 exactly when the error is null: a device entry may neither fail without
    // an error object nor carry one while reporting success.
    if ((entry["exit_code"] == 0) != entry["error"].is_null()) problems += " exit_code vs error";
  }
  return problems;
}

class OmbrelctlJsonTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scratch_.made()); }

  // Writes the scenario under `name` in the scratch folder and returns its path for a --simulate=
  // option.
  std::string Scenario(const json& scenario, const std::string& name) {
    const std::string path = scratch_.Path(name);
    std::ofstream(path) << scenario.dump();
    return path;
  }

  // Runs the tool with exactly these arguments and waits for it to end.
  CtlRun Ctl(const std::vector<std::string>& arguments) {
    app::OmbrelProcess process(arguments);
    return Finish(process);
  }

  tests::ScratchDirectory scratch_{"ombrelctl-json"};
};

TEST_F(OmbrelctlJsonTest, EveryCommandWritesTheDocumentedLayout) {
  // Only three state fields are given, enough for the get, set and apply cases to read and change.
  const json state = {{"alarmFlags", 128}, {"intensityMaxPercent", 80}, {"intensityMinPercent", 20}};
  const json records = json::parse(R"([{"hourMinute": 2250, "monthYear": 317, "day": 5,
                                        "durationSeconds": 1800}])");
  // One device with a stopped clock, short self-test phases and one sleep-induction record, so
  // download, erase and selftest have something to work on.
  const json one = {{"devices",
                     {{{"clockRunning", false},
                       {"selfTestPhaseMs", 20},
                       {"state", state},
                       {"sleepInductionRecords", records}}}}};
  const std::string single = "--simulate=" + Scenario(one, "one.json");
  json shelf = {{"devices", json::array()}};
  // Three copies of that device; only the second gets a fault below.
  for (int i = 0; i < 3; ++i) shelf["devices"].push_back(one["devices"][0]);
  // The second device fails to open with status 9; the --all case expects that fault to surface as
  // the code access-denied.
  shelf["devices"][1]["faults"] = {{{"at", "open"}, {"status", 9}}};
  const std::string three = "--simulate=" + Scenario(shelf, "three.json");
  // An empty shelf, for the no-device cases; its file also serves as a JSON file that is no
  // profile in the apply case.
  const std::string none = "--simulate=" + Scenario({{"devices", json::array()}}, "none.json");
  // A device that never acknowledges a self-test step, so selftest ends in the code timeout.
  const std::string silent =
      "--simulate=" + Scenario({{"devices", {{{"acknowledgesSelfTest", false}}}}}, "silent.json");
  // Archive options are given after the command words in the cases, which the tool must accept as
  // well.
  const std::string archive = "--archive=" + scratch_.Path("archive.sqlite");
  const std::string csv = scratch_.Path("out.csv");
  const std::string profile = scratch_.Path("profile.json");
  // A profile that sets the language and the maximum intensity, for the two apply cases that must
  // succeed.
  std::ofstream(profile) << R"({"language": "it", "intensity": {"max": 90}})";

  struct Case {
    std::vector<std::string> command;
    int exit;
    std::string code;  // of the first error, in the document or its first device; "" none
  };
  // Each row gives the command, its exit code and the first error code; exit 2 goes with usage
  // errors and exit 1 with failures of the device or archive in these rows.
  const std::vector<Case> cases{
      {{single, "measurements", "download", "--json", archive}, 0, ""},
      {{single, "list", "--json"}, 0, ""},
      {{single, "show", "--json"}, 0, ""},
      {{single, "get", "alarm", "--json"}, 0, ""},
      {{single, "get", "--json"}, 2, "usage"},
      {{single, "apply", profile, "--json"}, 0, ""},
      {{single, "apply", profile, "--dry-run", "--json"}, 0, ""},
      {{single, "apply", scratch_.Path("none.json"), "--json"}, 2, "usage"},
      {{single, "set", "language", "en", "--json"}, 0, ""},
      {{single, "set", "intensity", "--min=90", "--json"}, 2, "usage"},
      {{single, "set", "language", "xx", "--json"}, 2, "usage"},
      {{single, "measurements", "download", "--format=json", "--no-archive"}, 0, ""},
      {{single, "measurements", "erase", "light", "--yes", "--no-archive", "--json"}, 1, "archive"},
      {{single, "usage", "reset", "--yes", "--json"}, 0, ""},
      {{single, "battery", "reset", "--yes", "--json"}, 0, ""},
      {{single, "selftest", "--json"}, 0, ""},
      {{silent, "selftest", "--step-timeout=0.2", "--json"}, 1, "timeout"},
      {{three, "--all", "show", "--json"}, 1, "access-denied"},
      {{three, "show", "--json"}, 2, "several-devices"},
      {{none, "show", "--json"}, 1, "no-device"},
      {{three, "--device=9", "show", "--json"}, 1, "no-device"},
      {{"show", "--colour", "--json"}, 2, "usage"},
      {{"reboot", "--json"}, 2, "usage"},
      {{"--json"}, 2, "usage"},
      {{"-V", "--json"}, 0, ""},
      {{"history", "list", "--json", archive}, 0, ""},
      {{"history", "export", csv, "--json", archive}, 0, ""},
      {{"history", "export", scratch_.Path("out.txt"), "--json", archive}, 2, "usage"},
      {{"history", "list", "--json", "--archive=" + scratch_.Path("missing.sqlite")}, 1, "archive"},
      {{"history", "sync", "--json", "--from=" + scratch_.Path("missing.sqlite"), archive}, 1,
       "archive"},
      {{"history", "frobnicate", "--json", archive}, 2, "usage"},
  };
  // The whole command line goes into the trace, so a failing row is named by what was run.
  for (const Case& each : cases) {
    std::string line;
    for (const std::string& word : each.command) line += " " + word;
    SCOPED_TRACE(line);
    const CtlRun run = Ctl(each.command);
    EXPECT_EQ(run.exit, each.exit) << run.err;
    // Parsed without exceptions: a discarded value means stdout is not exactly one JSON document,
    // which must hold on failure as well.
    const json document = json::parse(run.out, nullptr, false);
    ASSERT_FALSE(document.is_discarded()) << "not one JSON document:\n" << run.out;
    EXPECT_EQ(LayoutProblems(document), "") << document.dump(2);
    std::string code;
    // A document-level error wins; otherwise the first device entry that carries an error gives
    // the code.
    if (document["error"].is_object()) code = document["error"]["code"];
    // value() falls back to an empty array when the devices key is missing, so a malformed
    // document does not throw here and LayoutProblems reports it instead.
    for (const json& entry : document.value("devices", json::array())) {
      if (code.empty() && entry["error"].is_object()) code = entry["error"]["code"];
    }
    EXPECT_EQ(code, each.code) << document.dump(2);
  }
}

}  // namespace
}  // namespace ombrel::ctl
