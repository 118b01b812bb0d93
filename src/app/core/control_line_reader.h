// SPDX-License-Identifier: GPL-3.0-or-later
// Cuts the byte stream of one control connection into lines, holding at
// most one line's worth of bytes however much a client sends.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ombrel::app {

// The longest line the channel accepts, line end excluded.
inline constexpr std::size_t kMaxControlLineBytes = 1024;

struct ReceivedLine {
  std::string text;      // without "\n" or "\r\n"; empty when tooLong
  bool tooLong = false;  // the line went past the limit and was dropped
  friend bool operator==(const ReceivedLine&, const ReceivedLine&) = default;
};

class ControlLineReader {
 public:
  explicit ControlLineReader(std::size_t maxLineBytes = kMaxControlLineBytes)
      : maxLineBytes_(maxLineBytes) {}

  // Adds received bytes and returns the lines they complete, in order.
  // Blank lines are skipped; a line past the limit comes out once, as
  // tooLong, when its line end arrives.
  std::vector<ReceivedLine> Append(std::string_view bytes);

 private:
  void EndLine(std::vector<ReceivedLine>& lines);

  std::size_t maxLineBytes_;
  std::string pending_;
  bool overflowed_ = false;
};

}  // namespace ombrel::app
