// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/stall_runs.h"

#include <sys/wait.h>

#include <regex>

#include "runner/child_process.h"

namespace ombrel::bench {
namespace {

// This timeout applies separately to reading the test's output and to waiting for it to exit.
constexpr auto kRunTimeout = std::chrono::seconds(120);

// The line the stall test prints with its figures.
const std::regex kLongestCalls(
    R"(longest call: read ([0-9.]+) ms \(time-out ([0-9]+)\), write ([0-9.]+) ms )"
    R"(\(time-out ([0-9]+)\), other ([0-9.]+) ms; longest tick ([0-9.]+) ms)");

// Holds one run's figures parsed from the printed line, plus whether the test process itself
// passed.
struct StallSample {
  double readMs, readTimeoutMs, writeMs, writeTimeoutMs, tickMs;
  bool passed;
};

// Runs only the StallTest cases and reads their output to the end before waiting for exit. It
// fails only when there is no exit in time or the figures line is missing. A non-zero exit still
// yields a sample, with `passed` false.
std::optional<StallSample> RunOnce(const Programs& programs, std::string* error) {
  auto child = ChildProcess::Start({programs.soakTest, "--gtest_filter=StallTest.*"},
                                   programs.logPath, error);
  if (!child) return std::nullopt;
  const std::string output = child->ReadAllOutput(kRunTimeout);
  const auto end = child->WaitForExit(kRunTimeout);
  std::smatch found;
  if (!end || !std::regex_search(output, found, kLongestCalls)) {
    *error = "the stall test printed no figures (is " + programs.soakTest + " built?)";
    return std::nullopt;
  }
  // Counts as passed only on a normal exit with status 0; death by a signal counts as failed.
  const bool passed = WIFEXITED(end->waitStatus) && WEXITSTATUS(end->waitStatus) == 0;
  // Match groups 1 to 4 are the read time, read time-out, write time and write time-out. Group 6
  // is the longest tick.
  return StallSample{std::stod(found[1]), std::stod(found[2]), std::stod(found[3]),
                     std::stod(found[4]), std::stod(found[6]), passed};
}

}  // namespace

// Each figure's floor is the time-out itself, so the ratio shows how close the longest call came
// to it. Any failed run aborts the whole measurement and discards the earlier samples.
std::optional<std::vector<Figure>> MeasureStalls(const Programs& programs, int runs,
                                                 std::string* error) {
  Figure read{"longest read, silent device", "ms", "read time-out"};
  Figure write{"longest write, silent device", "ms", "write time-out"};
  std::vector<double> ticks;
  bool passed = true;
  for (int run = 0; run < runs; ++run) {
    auto sample = RunOnce(programs, error);
    if (!sample) return std::nullopt;
    read.tool.push_back(sample->readMs);
    read.floor.push_back(sample->readTimeoutMs);
    write.tool.push_back(sample->writeMs);
    write.floor.push_back(sample->writeTimeoutMs);
    ticks.push_back(sample->tickMs);
    passed = passed && sample->passed;
  }
  // The verdict is the test's own result across all runs, so a single failing run marks both
  // figures as failed.
  read.verdict = passed;
  write.verdict = passed;
  // Rounds the median tick to the nearest whole ms by adding 0.5 before truncating: 7.5 becomes 8
  // and 7.4 becomes 7. The note goes on the read figure only.
  read.note = "longest in-memory tick (all three timers in one): " +
              std::to_string(static_cast<int>(Median(ticks) + 0.5)) + " ms median";
  return std::vector<Figure>{read, write};
}

}  // namespace ombrel::bench
