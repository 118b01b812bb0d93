// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/bench_options.h"

#include <filesystem>

namespace ombrel::bench {
namespace {

constexpr int kMostRuns = 1000;
constexpr int kLongestIdleSeconds = 3600;

// Accepts only a whole decimal number from 1 to `highest`. For example, "5x" stops at used = 1 and
// is refused, and "99999999999" makes stoi throw, which is caught. On refusal `count` keeps its
// old value.
bool TakeCount(const std::string& value, int highest, int* count) {
  try {
    std::size_t used = 0;
    const int number = std::stoi(value, &used);
    if (used != value.size() || number < 1 || number > highest) return false;
    *count = number;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Applies one "--name=value"; false when the name or the value is not taken.
bool ApplyOption(const std::string& name, const std::string& value, BenchOptions& options) {
  if (name == "--startup-runs") return TakeCount(value, kMostRuns, &options.startupRuns);
  if (name == "--runs") return TakeCount(value, kMostRuns, &options.runs);
  if (name == "--idle-runs") return TakeCount(value, kMostRuns, &options.idleRuns);
  if (name == "--seconds") return TakeCount(value, kLongestIdleSeconds, &options.idleSeconds);
  // The three path options share one branch; any other name, or an empty value, is refused.
  std::string* path = name == "--build"   ? &options.buildDir
                      : name == "--out"   ? &options.outPath
                      : name == "--codec" ? &options.codecResultsPath
                                          : nullptr;
  if (path == nullptr || value.empty()) return false;
  *path = value;
  return true;
}

}  // namespace

const char kBenchUsage[] =
    "usage: ombrel-bench --build=DIR [--out=FILE] [--codec=FILE] [--startup-runs=N]\n"
    "                    [--runs=N] [--idle-runs=N] [--seconds=N]\n";

std::optional<BenchOptions> ParseBenchOptions(const std::vector<std::string>& arguments,
                                              std::string* error) {
  BenchOptions options;
  // Each argument must contain '=' and is split at the first one, so "--out=a=b.json" sets the
  // path "a=b.json". A repeated option keeps its last value.
  for (const std::string& argument : arguments) {
    const auto equals = argument.find('=');
    if (equals == std::string::npos ||
        !ApplyOption(argument.substr(0, equals), argument.substr(equals + 1), options)) {
      *error = "cannot take " + argument;
      return std::nullopt;
    }
  }
  // --build is the only option with no default, since every program path is built from it.
  if (options.buildDir.empty()) {
    *error = "--build is needed";
    return std::nullopt;
  }
  if (options.outPath.empty()) options.outPath = options.buildDir + "/results.json";
  return options;
}

Programs ProgramsIn(const BenchOptions& options) {
  const std::filesystem::path build(options.buildDir);
  // Sockets and the log go beside the results file. For a bare "--out=results.json" the parent is
  // empty, so the log becomes "bench.log" in the current directory.
  const std::filesystem::path work = std::filesystem::path(options.outPath).parent_path();
  // The values are matched to Programs' members by position, so this order has to follow the
  // struct's field order.
  return {(build / "ombrel").string(),
          (build / "bench/ombrel-minimal-dialog").string(),
          (build / "bench/ombrel-plain-main-dialog").string(),
          (build / "bench/ombrel-bare-timers").string(),
          (build / "bench/ombrel-transfer-bench").string(),
          (build / "tests/test_soak").string(),
          (build / "bench/ombrel-archive-bench").string(),
          (build / "ombrelctl").string(),
          work.string(),
          (work / "bench.log").string()};
}

}  // namespace ombrel::bench
