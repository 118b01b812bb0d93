// SPDX-License-Identifier: GPL-3.0-or-later
// Standard output that remembers why a write failed: a full disk or a
// closed pipe must fail the run, not leave a cut file behind an exit 0.
#pragma once

#include <array>
#include <streambuf>
#include <string>

namespace ombrel::ctl {

class CheckedOutput : public std::streambuf {
 public:
  explicit CheckedOutput(int descriptor);
  CheckedOutput(const CheckedOutput&) = delete;
  CheckedOutput& operator=(const CheckedOutput&) = delete;

  // Writes what is still buffered and closes the descriptor; the system's
  // reason when any of the output did not reach it, else empty.
  std::string Finish();

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  // Hands the buffer to the descriptor; false once a write has failed.
  bool Drain();

  int descriptor_;
  int error_ = 0;  // errno of the first failed write or close
  bool finished_ = false;
  bool gaveOutput_ = false;  // a descriptor closed from the start is fine while silent
  std::array<char, 8192> buffer_{};
};

}  // namespace ombrel::ctl
