// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge's command protocol on standard input, one command a line:
// "plug", "unplug", "silent", "talk", "quit". Each is answered on standard
// output by "ok <command>" once it took effect, or "error <text>".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrel::uhid {

enum class BridgeCommand { Plug, Unplug, Silent, Talk, Quit };

// Surrounding blanks and a trailing "\r" are ignored; case matters.
std::optional<BridgeCommand> ParseBridgeCommand(std::string_view line);
std::string_view BridgeCommandName(BridgeCommand command);

// The longest command line kept; longer ones are answered as unknown.
inline constexpr std::size_t kMaxCommandLineBytes = 256;

// Cuts standard input into lines without holding more than one line.
class CommandLineSplitter {
 public:
  // The lines that `bytes` completes, in order, without their "\n". A line
  // past kMaxCommandLineBytes comes out cut to that length.
  std::vector<std::string> Append(std::string_view bytes);

 private:
  std::string pending_;
};

}  // namespace ombrel::uhid
