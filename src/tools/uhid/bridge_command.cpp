// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/uhid/bridge_command.h"

#include <array>
#include <utility>

namespace ombrel::uhid {
namespace {

// Blanks that Trimmed strips from both ends; "\r" is among them, so a command line ending in
// "\r\n" parses like one ending in "\n" once the splitter has removed the "\n".
constexpr std::string_view kBlanks = " \t\r";

// ParseBridgeCommand and BridgeCommandName both search this one table, so a name added here is
// parsed and printed alike.
constexpr std::array<std::pair<BridgeCommand, std::string_view>, 5> kCommandNames{{
    {BridgeCommand::Plug, "plug"},
    {BridgeCommand::Unplug, "unplug"},
    {BridgeCommand::Silent, "silent"},
    {BridgeCommand::Talk, "talk"},
    {BridgeCommand::Quit, "quit"},
}};

std::string_view Trimmed(std::string_view text) {
  // A line of nothing but blanks becomes the empty view. For " plug\r", first is 1 and the last
  // non-blank is at 4, so the result is "plug".
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::optional<BridgeCommand> ParseBridgeCommand(std::string_view line) {
  const std::string_view word = Trimmed(line);
  for (const auto& [command, name] : kCommandNames) {
    // The comparison is exact, so "Plug" or "plug now" give no command.
    if (word == name) return command;
  }
  return std::nullopt;
}

std::string_view BridgeCommandName(BridgeCommand command) {
  for (const auto& [known, name] : kCommandNames) {
    if (known == command) return name;
  }
  return {};
}

// pending_ carries an unfinished line from one call to the next: "pl" returns nothing, then
// "ug\nta" returns {"plug"} and keeps "ta".
std::vector<std::string> CommandLineSplitter::Append(std::string_view bytes) {
  std::vector<std::string> lines;
  for (const char c : bytes) {
    if (c == '\n') {
      lines.push_back(std::move(pending_));
      pending_.clear();
    } else if (pending_.size() < kMaxCommandLineBytes) {
      pending_.push_back(c);
    }  // bytes past the limit are dropped until the line ends
  }
  return lines;
}

}  // namespace ombrel::uhid
