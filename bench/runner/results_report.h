// SPDX-License-Identifier: GPL-3.0-or-later
// The bench's results: printed as a table and written as JSON.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "runner/codec_results.h"
#include "runner/figure.h"
#include "runner/machine_load.h"

namespace ombrel::bench {

struct BenchResults {
  std::vector<Figure> figures;
  std::vector<CodecResult> codec;
  std::optional<MachineLoad> loadAtStart;
  std::optional<MachineLoad> loadAtEnd;
  int startupRuns = 0;
  int runs = 0;
  int idleRuns = 0;
  int idleSeconds = 0;
};

void PrintResults(const BenchResults& results, std::ostream& out);
// False when the file cannot be written.
bool WriteResultsJson(const BenchResults& results, const std::string& path);

}  // namespace ombrel::bench
