// SPDX-License-Identifier: GPL-3.0-or-later
#include "check_log.h"

#include <cstdint>
#include <cstdio>
#include <iostream>

namespace ombrel::vmcheck {
namespace {

// One line per verdict in the form "PASS check: detail"; an empty detail also leaves out the
// colon, as in "PASS open".
void PrintVerdict(std::string_view verdict, std::string_view check, std::string_view detail) {
  std::cout << verdict << ' ' << check;
  if (!detail.empty()) std::cout << ": " << detail;
  // Flushed at once: the machine powers off as soon as the check ends.
  std::cout << std::endl;
}

}  // namespace

void CheckLog::Pass(std::string_view check, std::string_view detail) {
  // Counted before printing, so PrintSummary totals match the printed verdicts.
  ++passed_;
  PrintVerdict("PASS", check, detail);
}

void CheckLog::Fail(std::string_view check, std::string_view detail) {
  ++failed_;
  PrintVerdict("FAIL", check, detail);
}

// Each call counts exactly once, as a pass or as a failure.
bool CheckLog::Expect(bool passed, std::string_view check, std::string_view detail) {
  if (passed) {
    Pass(check, detail);
  } else {
    Fail(check, detail);
  }
  return passed;
}

// Notes are printed and flushed but not counted in the summary.
void CheckLog::Note(std::string_view text) { std::cout << "NOTE " << text << std::endl; }

void CheckLog::PrintSummary() const {
  std::cout << "VM-CHECK-SUMMARY passed=" << passed_ << " failed=" << failed_ << std::endl;
}

// Each byte becomes two lowercase hex digits, with a single space between bytes and none at the
// end; a size of 0 gives an empty string.
std::string HexBytes(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::string text;
  // Room for " ff" and its terminator, the longest piece written.
  char digits[4];
  for (std::size_t i = 0; i < size; ++i) {
    std::snprintf(digits, sizeof digits, i == 0 ? "%02x" : " %02x", bytes[i]);
    text += digits;
  }
  return text;
}

}  // namespace ombrel::vmcheck
