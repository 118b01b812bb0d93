// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of ombrelctl read into words and options: the common
// options anywhere on the line, the command's words in order, and the
// command's own options by name. What the words mean is the commands' part.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ombrel::ctl {

struct CtlArguments {
  std::optional<std::string> device;  // --device=N or PATH
  bool all = false;
  bool simulate = false;
  std::optional<std::string> scenarioPath;  // --simulate=FILE
  std::optional<std::string> hidTracePath;
  bool json = false;
  bool quiet = false;
  bool version = false;
  bool help = false;
  std::vector<std::string> words;
  // The command's options by name without the dashes: "" for a switch.
  using Options = std::map<std::string, std::string>;
  Options options;
};

struct ParsedArguments {
  std::optional<CtlArguments> arguments;  // none: `error` says why
  std::string error;
};

// `arguments` without the program's name. An option given twice, a switch
// given a value, an option needing one without it, or an unknown option is
// an error; "--" ends the options.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments);

// The command options that take a value (`--name=VALUE` or `--name VALUE`)
// and the switches; every other option is unknown.
bool TakesValue(const std::string& name);
bool IsSwitch(const std::string& name);

}  // namespace ombrel::ctl
