// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/ctl_arguments.h"

#include "ctl/ctl_texts.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ombrel::ctl {
namespace {

// The command options that need a value; TakesValue searches this array linearly. The array's size
// must equal its count of names. A name found neither here nor in kSwitches is an unknown option.
constexpr std::array<std::string_view, 14> kValueOptions{
    "dawn", "red",    "green",        "blue",    "min",     "max",       "list",
    "format", "step-timeout", "archive", "from", "patient", "clinic-id", "day-split"};
// The command switches; ParseArguments stores each one in `options` with an empty value.
constexpr std::array<std::string_view, 7> kSwitches{"on",  "off",   "no-archive", "yes",
                                                    "force", "raw", "dry-run"};

// An option split at its first '=': `value` is absent when there is no '=', and an empty string
// for "--name=".
struct Option {
  std::string name;
  std::optional<std::string> value;
};

// Drops the two leading dashes, which the caller has already checked. "--red=200" gives "red" and
// "200"; "--x=a=b" gives "x" and "a=b"; "--raw" gives "raw" with no value.
Option SplitOption(const std::string& argument) {
  const std::string body = argument.substr(2);
  const std::size_t equals = body.find('=');
  if (equals == std::string::npos) return {body, std::nullopt};
  return {body.substr(0, equals), body.substr(equals + 1)};
}

// The common options; false when `option` is none of them.
bool TakeCommonOption(const Option& option, CtlArguments& parsed, std::string& error) {
  // Sets the "given twice" error when `seen` is true, and returns whether the option may still be
  // taken.
  auto once = [&](bool seen) {
    if (seen) error = Fill(translate("ombrel::ctl", "--%1 is given twice"), {option.name});
    return !seen;
  };
  // Sets an error when the option carries a value, and returns whether it carried none.
  auto noValue = [&] {
    if (option.value) error = Fill(translate("ombrel::ctl", "--%1 takes no value"), {option.name});
    return !option.value;
  };
  if (option.name == "device" || option.name == "hid-trace") {
    std::optional<std::string>& target =
        option.name == "device" ? parsed.device : parsed.hidTracePath;
    // Returns true even after setting an error: the option counts as handled, and the non-empty
    // `error` ends ParseArguments' loop.
    if (!once(target.has_value())) return true;
    // These two take only the --name=VALUE form; a following word is never consumed, so "--device
    // 2" is an error.
    if (!option.value || option.value->empty()) {
      error = Fill(translate("ombrel::ctl", "--%1 needs a value: --%1=%2"),
                   {option.name, option.name == "device" ? "N|PATH" : "FILE"});
      return true;
    }
    target = option.value;
    return true;
  }
  // A bare --simulate selects the built-in Ombrel, while "--simulate=" with nothing after it is
  // refused.
  if (option.name == "simulate") {
    if (!once(parsed.simulate)) return true;
    if (option.value && option.value->empty()) {
      error = translate("ombrel::ctl", "--simulate=FILE needs a file name");
      return true;
    }
    parsed.simulate = true;
    parsed.scenarioPath = option.value;
    return true;
  }
  // A table of pointers to members lets every plain flag share the once and noValue checks.
  struct Flag {
    std::string_view name;
    bool CtlArguments::*member;
  };
  constexpr Flag kFlags[] = {{"all", &CtlArguments::all},
                             {"json", &CtlArguments::json},
                             {"quiet", &CtlArguments::quiet},
                             {"version", &CtlArguments::version},
                             {"help", &CtlArguments::help}};
  for (const Flag& flag : kFlags) {
    if (option.name != flag.name) continue;
    // once runs first, so a repeated flag reports the repetition rather than a value. The flag is
    // set only when both checks pass.
    if (once(parsed.*flag.member) && noValue()) parsed.*flag.member = true;
    return true;
  }
  return false;
}

// --archive gets its own text because it takes either a file or a server URL; every other option
// gets the generic text.
std::string MissingValue(const std::string& name) {
  if (name == "archive")
    return translate("ombrel::ctl", "--archive needs a file name or a postgresql:// URL");
  return Fill(translate("ombrel::ctl", "--%1 needs a value"), {name});
}

}  // namespace

bool TakesValue(const std::string& name) {
  return std::find(kValueOptions.begin(), kValueOptions.end(), name) != kValueOptions.end();
}

bool IsSwitch(const std::string& name) {
  return std::find(kSwitches.begin(), kSwitches.end(), name) != kSwitches.end();
}

// Reads left to right and stops at the first error, through the loop condition and the breaks.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments) {
  CtlArguments parsed;
  std::string error;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size() && error.empty(); ++i) {
    const std::string& argument = arguments[i];
    // Arguments without a leading dash, a lone "-", and everything after "--" become words, kept
    // in order.
    if (optionsEnded || !argument.starts_with("-") || argument == "-") {
      parsed.words.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // -h may repeat without error, unlike -V, which counts as a second --version even after the
    // long form.
    if (argument == "-h") {
      parsed.help = true;
      continue;
    }
    if (argument == "-V") {
      if (parsed.version)
        error = Fill(translate("ombrel::ctl", "--%1 is given twice"), {"version"});
      parsed.version = true;
      continue;
    }
    // Any other single-dash argument, such as "-x" or "-abc", is unknown; short options are not
    // bundled.
    if (!argument.starts_with("--")) {
      error = Fill(translate("ombrel::ctl", "unknown option %1"), {argument});
      break;
    }
    Option option = SplitOption(argument);
    // Common options are taken first, so names such as device, json or all never reach the
    // command's options map.
    if (TakeCommonOption(option, parsed, error)) continue;
    // The repetition check comes before the kind of option, so a second use is reported as a
    // repetition even when it is also malformed.
    if (parsed.options.contains(option.name)) {
      error = Fill(translate("ombrel::ctl", "--%1 is given twice"), {option.name});
    } else if (IsSwitch(option.name)) {
      if (option.value)
        error = Fill(translate("ombrel::ctl", "--%1 takes no value"), {option.name});
      parsed.options[option.name] = "";
    } else if (TakesValue(option.name)) {
      if (!option.value) {
        // The next argument is taken as the value whatever it looks like: "--list --raw" gives
        // list the value "--raw".
        if (i + 1 < arguments.size()) {
          option.value = arguments[++i];
        } else {
          error = MissingValue(option.name);
          break;
        }
      }
      // Only --archive refuses an empty value; "--red=" is stored as "".
      if (option.value->empty() && option.name == "archive") {
        error = MissingValue(option.name);
        break;
      }
      parsed.options[option.name] = *option.value;
    } else {
      error = Fill(translate("ombrel::ctl", "unknown option %1"), {"--" + option.name});
    }
  }
  // The parsed arguments are returned only when no error was set; otherwise only the error text.
  if (!error.empty()) return {std::nullopt, error};
  return {parsed, ""};
}

}  // namespace ombrel::ctl
