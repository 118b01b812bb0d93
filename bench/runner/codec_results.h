// SPDX-License-Identifier: GPL-3.0-or-later
// The codec micro-benchmarks' results, read from Google Benchmark's JSON:
// the median of each benchmark's repetitions (or its single run).
#pragma once

#include <string>
#include <vector>

namespace ombrel::bench {

struct CodecResult {
  std::string name;
  double nanoseconds = 0;  // real time per iteration
};

// Empty when the file cannot be read.
std::vector<CodecResult> ReadCodecResults(const std::string& path);

}  // namespace ombrel::bench
