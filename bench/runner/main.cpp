// SPDX-License-Identifier: GPL-3.0-or-later
// ombrel-bench: measures the tool beside its floors and writes the table.
// Run through scripts/bench.sh, which builds everything it starts.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>

#include "runner/archive_bench_runs.h"
#include "runner/ctl_all_bench_runs.h"
#include "runner/bench_options.h"
#include "runner/idle_bench.h"
#include "runner/results_report.h"
#include "runner/stall_runs.h"
#include "runner/startup_bench.h"
#include "runner/transfer_bench_runs.h"

namespace {

// Exit code 2 is only for a command line that cannot be parsed. Any failed measurement, or output
// that cannot be written, returns 1.
constexpr int kUsageExitCode = 2;
constexpr int kFailureExitCode = 1;

using Measure = std::function<std::optional<std::vector<ombrel::bench::Figure>>(std::string*)>;

// Logs the measurement's name to stderr and runs it. On failure it prints the error the
// measurement filled in and returns false, leaving `results` untouched. On success it appends the
// figures, so the printed table keeps the order in which these calls run.
bool Collect(const char* what, const Measure& measure, ombrel::bench::BenchResults& results) {
  std::cerr << "measuring " << what << "...\n";
  std::string error;
  auto figures = measure(&error);
  if (!figures) {
    std::cerr << "ombrel-bench: " << what << ": " << error << "\n";
    return false;
  }
  results.figures.insert(results.figures.end(), figures->begin(), figures->end());
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace ombrel::bench;
  std::string error;
  // Passes every argument after the program name.
  const auto options = ParseBenchOptions({argv + 1, argv + argc}, &error);
  if (!options) {
    std::cerr << "ombrel-bench: " << error << "\n" << kBenchUsage;
    return kUsageExitCode;
  }
  // Every program measured here runs without a display, the same way.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const Programs programs = ProgramsIn(*options);
  // The work folder may already exist. Creating it again is no error.
  std::filesystem::create_directories(programs.workDir);
  // Removes the log left by an earlier bench. Removing a missing file is not an error either.
  std::filesystem::remove(programs.logPath);

  // The fields follow BenchResults: figures, codec, the load at start (read here, before any
  // program runs), the load at end (filled in later), then the run counts, which are copied for
  // the report's footer.
  BenchResults results{{},
                       {},
                       ReadMachineLoad(),
                       {},
                       options->startupRuns,
                       options->runs,
                       options->idleRuns,
                       options->idleSeconds};
  const int runs = options->runs;
  // The && chain stops at the first failing measurement. The later ones never start, and main
  // exits with 1 without printing or writing anything.
  const bool measured =
      Collect(
          "start-up",
          [&](std::string* e) { return MeasureStartup(programs, options->startupRuns, e); },
          results) &&
      Collect(
          "idle cost",
          [&](std::string* e) {
            return MeasureIdle(programs, options->idleRuns, options->idleSeconds, e);
          },
          results) &&
      Collect(
          "transfer", [&](std::string* e) { return MeasureTransfer(programs, runs, e); },
          results) &&
      Collect(
          "stalls", [&](std::string* e) { return MeasureStalls(programs, runs, e); }, results) &&
      Collect(
          "archive stalls", [&](std::string* e) { return MeasureArchiveStalls(programs, runs, e); },
          results) &&
      Collect(
          "ombrelctl --all", [&](std::string* e) { return MeasureCtlAll(programs, runs, e); },
          results);
  if (!measured) return kFailureExitCode;
  // Codec results are read only when a path was given. Otherwise `codec` stays empty and the
  // report leaves out its table.
  if (!options->codecResultsPath.empty()) {
    results.codec = ReadCodecResults(options->codecResultsPath);
  }
  // Reading the load again after every run lets the report show whether the machine got busier
  // during the bench.
  results.loadAtEnd = ReadMachineLoad();

  PrintResults(results, std::cout);
  // The table has already gone to stdout, so it stays visible even when the JSON file cannot be
  // written.
  if (!WriteResultsJson(results, options->outPath)) {
    std::cerr << "ombrel-bench: cannot write " << options->outPath << "\n";
    return kFailureExitCode;
  }
  std::cout << "written to " << options->outPath << "\n";
  return 0;
}
