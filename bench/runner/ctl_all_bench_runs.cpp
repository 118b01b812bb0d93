// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/ctl_all_bench_runs.h"

#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "runner/child_process.h"

namespace ombrel::bench {
namespace {

// Applies once to reading the output and again to the exit wait, so one run can take up to twice
// this long.
constexpr auto kRunTimeout = std::chrono::seconds(120);
constexpr int kShelf = 16;
constexpr int kFullList = 255;
// Sixteen devices may take at most 1.3 times as long as one device, judged on the median of the
// per-run ratios.
constexpr double kMaxRatio = 1.3;

// `devices` Ombrels, each with both lists full, sending a record a millisecond.
std::string WriteScenario(const std::string& path, int devices) {
  nlohmann::json records = nlohmann::json::array();
  for (int i = 0; i < kFullList; ++i) {
    // Every device gets the same 255 records for both of its lists. Only the hour-minute and day
    // fields vary between records.
    records.push_back(
        {{"hourMinute", 2200 + i % 60}, {"monthYear", 317}, {"day", 1 + i % 28}, {"durationSeconds", 1800}});
  }
  nlohmann::json scenario = {{"devices", nlohmann::json::array()}};
  for (int i = 0; i < devices; ++i) {
    scenario["devices"].push_back({{"recordIntervalMs", 1},
                                   {"sleepInductionRecords", records},
                                   {"lightTherapyRecords", records}});
  }
  std::ofstream(path) << scenario.dump();
  return path;
}

// Seconds from start to exit of one download of every device of `scenario`.
std::optional<double> RunOnce(const Programs& programs, const std::string& scenario,
                              std::string* error) {
  auto child = ChildProcess::Start({programs.ctl, "--simulate=" + scenario, "--all",
                                    "measurements", "download", "--format=csv", "--no-archive"},
                                   programs.logPath, error);
  if (!child) return std::nullopt;
  // Stdout is drained before the exit wait so the child cannot block on a full pipe and never
  // exit.
  const std::string output = child->ReadAllOutput(kRunTimeout);
  const auto end = child->WaitForExit(kRunTimeout);
  // Measured after the child is reaped, so the figure includes start-up, the whole download, exit,
  // and up to one reap-poll interval.
  const double seconds =
      std::chrono::duration<double>(SteadyClock::now() - child->started()).count();
  // The run fails if the child did not exit in time, was killed by a signal, exited non-zero, or
  // wrote nothing to stdout.
  if (!end || !WIFEXITED(end->waitStatus) || WEXITSTATUS(end->waitStatus) != 0 || output.empty()) {
    *error = "ombrelctl --all measurements download failed (see " + programs.logPath + ")";
    return std::nullopt;
  }
  return seconds;
}

}  // namespace

std::optional<std::vector<Figure>> MeasureCtlAll(const Programs& programs, int runs,
                                                 std::string* error) {
  const std::string one = WriteScenario(programs.workDir + "/ctl-all-1.json", 1);
  const std::string shelf = WriteScenario(programs.workDir + "/ctl-all-16.json", kShelf);
  Figure all{"ombrelctl --all download, 16 devices x 2x255", "s", "one device"};
  all.maxRatio = kMaxRatio;
  // Each run times one device and then sixteen back to back, so both halves of a pair see similar
  // machine load. The first failure abandons the whole measurement, with `error` set by RunOnce.
  for (int run = 0; run < runs; ++run) {
    const auto single = RunOnce(programs, one, error);
    if (!single) return std::nullopt;
    const auto sixteen = RunOnce(programs, shelf, error);
    if (!sixteen) return std::nullopt;
    all.floor.push_back(*single);
    all.tool.push_back(*sixteen);
  }
  all.note = "each run times one device, then sixteen, from start to exit";
  return std::vector<Figure>{all};
}

}  // namespace ombrel::bench
