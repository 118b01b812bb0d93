// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's command line and the programs it measures.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ombrel::bench {

struct BenchOptions {
  std::string buildDir;          // the Release tree holding ombrel, bench/ and tests/
  std::string outPath;           // the results as JSON
  std::string codecResultsPath;  // Google Benchmark's JSON to fold in; empty: none
  int startupRuns = 20;          // start-up and memory runs: each takes a blink
  int runs = 5;                  // transfer and stall runs
  int idleRuns = 3;              // runs of the idle figures
  int idleSeconds = 60;          // the idle window, also the connected time of the memory figure
};

// Nullopt with `error` set for an option it does not take.
std::optional<BenchOptions> ParseBenchOptions(const std::vector<std::string>& arguments,
                                              std::string* error);

extern const char kBenchUsage[];

struct Programs {
  std::string tool;
  std::string minimalDialog;
  std::string plainMainDialog;
  std::string bareTimers;
  std::string transferBench;
  std::string soakTest;
  std::string archiveBench;
  std::string ctl;  // ombrelctl
  std::string workDir;  // sockets and the children's stderr log
  std::string logPath;
};

Programs ProgramsIn(const BenchOptions& options);

}  // namespace ombrel::bench
