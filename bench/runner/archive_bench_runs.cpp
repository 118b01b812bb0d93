// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/archive_bench_runs.h"

#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "runner/child_process.h"

namespace ombrel::bench {
namespace {

// Bounds both the output read and the wait for exit.
constexpr auto kRunTimeout = std::chrono::seconds(60);
// The stall ceiling, in milliseconds, recorded on the figure as maxTool.
constexpr double kMaxStallMs = 5;

struct ArchiveSample {
  double longestStallMs = 0;
  double storedMs = 0;
};

std::optional<ArchiveSample> RunOnce(const Programs& programs, std::string* error) {
  auto child = ChildProcess::Start({programs.archiveBench}, programs.logPath, error);
  if (!child) return std::nullopt;
  const std::string output = child->ReadAllOutput(kRunTimeout);
  const auto end = child->WaitForExit(kRunTimeout);
  // Parsed with exceptions off: bad or empty output gives a discarded value, which is not an
  // object and so fails the check below.
  const auto times = nlohmann::json::parse(output, nullptr, false);
  if (!end || !WIFEXITED(end->waitStatus) || WEXITSTATUS(end->waitStatus) != 0 ||
      !times.is_object()) {
    *error = "the archive bench failed (see " + programs.logPath + ")";
    return std::nullopt;
  }
  // A missing key reads as 0 rather than failing the run.
  return ArchiveSample{times.value("longestStallMs", 0.0), times.value("storedMs", 0.0)};
}

}  // namespace

std::optional<std::vector<Figure>> MeasureArchiveStalls(const Programs& programs, int runs,
                                                        std::string* error) {
  Figure stall{"archive 2x255, longest caller-thread stall", "ms", "none (0)"};
  stall.maxTool = kMaxStallMs;
  std::vector<double> stored;
  for (int run = 0; run < runs; ++run) {
    const auto sample = RunOnce(programs, error);
    // One failed run abandons the whole figure; RunOnce has already set `error`.
    if (!sample) return std::nullopt;
    stall.tool.push_back(sample->longestStallMs);
    // There is no floor program for this figure, so every run's floor is 0.
    stall.floor.push_back(0);
    stored.push_back(sample->storedMs);
  }
  // snprintf truncates the note to fit the 128 bytes rather than overrunning the buffer.
  char note[128];
  std::snprintf(note, sizeof note, "both lists stored by the worker %.1f ms after the first call",
                Median(stored));
  stall.note = note;
  return std::vector<Figure>{stall};
}

}  // namespace ombrel::bench
