// SPDX-License-Identifier: GPL-3.0-or-later
// How long a library call took, to hold it against its time-out.
#pragma once

#include <chrono>
#include <string>

namespace ombrel::vmcheck {

template <typename Call>
std::chrono::milliseconds TimeOf(Call&& call) {
  const auto start = std::chrono::steady_clock::now();
  call();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start);
}

inline std::string Milliseconds(std::chrono::milliseconds duration) {
  return std::to_string(duration.count()) + " ms";
}

}  // namespace ombrel::vmcheck
