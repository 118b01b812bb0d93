// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/codec_results.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace ombrel::bench {
namespace {

// Unknown units are treated as nanoseconds. For example, 2.5 with "us" gives 2.5 × 1e3 = 2500 ns.
double ToNanoseconds(double time, const std::string& unit) {
  static const std::map<std::string, double> kPerUnit{
      {"ns", 1.0}, {"us", 1e3}, {"ms", 1e6}, {"s", 1e9}};
  const auto found = kPerUnit.find(unit);
  return time * (found == kPerUnit.end() ? 1.0 : found->second);
}

}  // namespace

std::vector<CodecResult> ReadCodecResults(const std::string& path) {
  std::ifstream file(path);
  // Parsing without exceptions turns a missing or malformed file into a discarded value, which is
  // not an object, so the result is empty.
  const auto results = nlohmann::json::parse(file, nullptr, false);
  std::vector<CodecResult> codec;
  if (!results.is_object() || !results.contains("benchmarks")) return codec;
  const auto& runs = results["benchmarks"];
  // With repetitions, the file holds one entry per repetition plus aggregate entries. When any
  // median is present, only the medians are kept. run_name is preferred over name so that the
  // benchmark's name is used.
  const bool aggregated = std::any_of(runs.begin(), runs.end(), [](const auto& run) {
    return run.value("aggregate_name", "") == "median";
  });
  for (const auto& run : runs) {
    if (aggregated && run.value("aggregate_name", "") != "median") continue;
    codec.push_back({run.value("run_name", run.value("name", "")),
                     ToNanoseconds(run.value("real_time", 0.0), run.value("time_unit", "ns"))});
  }
  return codec;
}

}  // namespace ombrel::bench
