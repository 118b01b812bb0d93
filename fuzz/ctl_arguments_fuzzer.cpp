// SPDX-License-Identifier: GPL-3.0-or-later
// ombrelctl's command line: arguments drawn from its own words and options
// (bare, `--opt=value`, `--opt value`, empty values, long ones) and from any
// bytes. A line is read or refused with a reason; every word keeps its
// order; an option given once more at the end is refused; `set` takes its
// item or says what it accepts, and an accepted change applied to any
// device state either fits it or says why, and reads back as written.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <string>
#include <vector>

#include "ctl/ctl_arguments.h"
#include "ctl/set_items.h"
#include "fuzz_check.h"

namespace {

constexpr int kMaxArguments = 10;
constexpr std::size_t kMaxArgumentBytes = 300;

constexpr const char* kVocabulary[] = {
    "set",   "clock",      "alarm",  "language",     "sleep-induction", "melody", "light-therapy",
    "led",   "intensity",  "on",     "off",          "07:30",           "now",    "2026-02-29",
    "12:00:60", "french",  "3",      "0",            "101",             "-",      "--",
    "-h",    "--device",   "--device=1", "--device=", "--hid-trace=t",  "--simulate",
    "--simulate=", "--all", "--json", "--quiet",     "--version",       "--help", "--on",
    "--off", "--dawn",     "--dawn=on", "--red=255", "--green=",        "--blue=9999999999",
    "--min=1", "--max=100", "--min", "--max=0",      "--list=all",      "--format=json",
    "--step-timeout=5", "--archive", "--archive=", "--from=2026-01-01", "--no-archive",
    "--yes", "--force",    "--force=1", "--json=yes", "--unknown",      "-x"};

std::string Argument(FuzzedDataProvider& input) {
  switch (input.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      return input.ConsumeRandomLengthString(kMaxArgumentBytes);
    case 1:
      // A long value behind a known option.
      return std::string(input.PickValueInArray(kVocabulary)) + "=" +
             std::string(input.ConsumeIntegralInRange<std::size_t>(0, 5000), '9');
    default:
      return input.PickValueInArray(kVocabulary);
  }
}

// The words of `arguments` that are not options, as the reader should keep
// them, when no option takes the next argument as its value.
bool NoValueTaken(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--") return false;
    if (argument.starts_with("--") && argument.find('=') == std::string::npos &&
        ombrel::ctl::TakesValue(argument.substr(2))) {
      return false;
    }
  }
  return true;
}

void CheckWords(const std::vector<std::string>& arguments, const ombrel::ctl::CtlArguments& parsed) {
  if (!NoValueTaken(arguments)) return;
  std::vector<std::string> words;
  for (const std::string& argument : arguments) {
    if (argument == "-" || !argument.starts_with("-")) words.push_back(argument);
  }
  FUZZ_CHECK(words == parsed.words);
}

// Every option the reader took, given once more at the end, is refused.
void CheckGivenTwice(std::vector<std::string> arguments, const ombrel::ctl::CtlArguments& parsed) {
  for (const std::string& argument : arguments) {
    if (argument == "--") return;
  }
  std::vector<std::string> again;
  if (parsed.device) again.push_back("--device=2");
  if (parsed.hidTracePath) again.push_back("--hid-trace=other");
  if (parsed.simulate) again.push_back("--simulate");
  if (parsed.all) again.push_back("--all");
  if (parsed.json) again.push_back("--json");
  if (parsed.quiet) again.push_back("--quiet");
  if (parsed.version) again.push_back("--version");
  for (const auto& [name, value] : parsed.options) {
    again.push_back("--" + name + (ombrel::ctl::IsSwitch(name) ? "" : "=1"));
  }
  for (const std::string& option : again) {
    arguments.push_back(option);
    const auto reparsed = ombrel::ctl::ParseArguments(arguments);
    FUZZ_CHECK(!reparsed.arguments);
    FUZZ_CHECK(reparsed.error.find("twice") != std::string::npos);
    arguments.pop_back();
  }
}

ombrel::device::DeviceRecord AnyRecord(FuzzedDataProvider& input) {
  ombrel::device::DeviceRecord record;
  std::vector<std::uint8_t> bytes = input.ConsumeBytes<std::uint8_t>(sizeof record);
  bytes.resize(sizeof record);
  std::memcpy(&record, bytes.data(), sizeof record);
  return record;
}

void CheckSet(FuzzedDataProvider& input, const ombrel::ctl::CtlArguments& parsed) {
  if (parsed.words.empty() || parsed.words.front() != "set") return;
  const std::vector<std::string> words(parsed.words.begin() + 1, parsed.words.end());
  const ombrel::main_window::LocalTime now{2026, 3, 29, 2, 30, 0};
  const auto item = ombrel::ctl::ParseSetItem(words, parsed.options, [now] { return now; });
  FUZZ_CHECK(item.change.has_value() == item.error.empty());
  if (!item.change) return;
  FUZZ_CHECK(!item.change->item.empty());
  FUZZ_CHECK(item.change->apply && !item.change->writes.empty());
  ombrel::device::DeviceRecord record = AnyRecord(input);
  const ombrel::device::DeviceRecord before = record;
  const std::string refusal = item.change->apply(record);
  if (!refusal.empty()) return;
  FUZZ_CHECK(ombrel::ctl::SetMismatches(*item.change, record, record).empty());
  if (item.change->clockToleranceSeconds < 0) {
    // Only the fields the read-back checks may change.
    ombrel::device::DeviceRecord expected = before;
    for (const auto field : item.change->verified) {
      ombrel::device::SetFieldValue(expected, field, ombrel::device::FieldValue(record, field));
    }
    FUZZ_CHECK(expected == record);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  std::vector<std::string> arguments;
  for (int n = input.ConsumeIntegralInRange<int>(0, kMaxArguments); n > 0; --n) {
    arguments.push_back(Argument(input));
  }
  const auto parsed = ombrel::ctl::ParseArguments(arguments);
  FUZZ_CHECK(parsed.arguments.has_value() == parsed.error.empty());
  if (!parsed.arguments) return 0;
  for (const auto& [name, value] : parsed.arguments->options) {
    FUZZ_CHECK(ombrel::ctl::TakesValue(name) || ombrel::ctl::IsSwitch(name));
    if (ombrel::ctl::IsSwitch(name)) FUZZ_CHECK(value.empty());
  }
  CheckWords(arguments, *parsed.arguments);
  CheckGivenTwice(arguments, *parsed.arguments);
  CheckSet(input, *parsed.arguments);
  return 0;
}
