// SPDX-License-Identifier: GPL-3.0-or-later
// The verdicts of the virtual-machine check, one line each on the console,
// where the host script reads them back from the serial port.
#pragma once

#include <string>
#include <string_view>

namespace ombrel::vmcheck {

class CheckLog {
 public:
  void Pass(std::string_view check, std::string_view detail = {});
  void Fail(std::string_view check, std::string_view detail);
  // Pass or Fail as `passed` says; returns `passed`.
  bool Expect(bool passed, std::string_view check, std::string_view detail);
  // A line that is no verdict, for the reader of the log.
  void Note(std::string_view text);

  int passed() const { return passed_; }
  int failed() const { return failed_; }
  // The closing line the host script looks for.
  void PrintSummary() const;

 private:
  int passed_ = 0;
  int failed_ = 0;
};

// "0a 1e 07 ..." for failure details.
std::string HexBytes(const void* data, std::size_t size);

}  // namespace ombrel::vmcheck
