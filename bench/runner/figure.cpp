// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/figure.h"

#include <algorithm>
#include <cstdio>

namespace ombrel::bench {
namespace {

// The unit is always passed as the second argument but is only used by formats that contain %s.
// Longer text is cut to 63 characters.
std::string Formatted(const char* format, double value, const std::string& unit = {}) {
  char text[64];
  std::snprintf(text, sizeof text, format, value, unit.c_str());
  return text;
}

}  // namespace

// Sorts a copy of the samples. An empty set gives 0. An even count averages the middle two: {4, 1,
// 3, 2} sorts to 1, 2, 3, 4 and gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const std::size_t middle = samples.size() / 2;
  return samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

double Figure::Ratio() const {
  std::vector<double> ratios;
  // Runs are paired by index up to the shorter vector. Runs whose floor is not positive are
  // skipped. If no run is left, the median of nothing gives 0.
  for (std::size_t run = 0; run < std::min(tool.size(), floor.size()); ++run) {
    if (floor[run] > 0) ratios.push_back(tool[run] / floor[run]);
  }
  return Median(ratios);
}

double Figure::Excess() const {
  std::vector<double> excesses;
  for (std::size_t run = 0; run < std::min(tool.size(), floor.size()); ++run) {
    excesses.push_back(tool[run] - floor[run]);
  }
  return Median(excesses);
}

bool Figure::Met() const {
  // Every limit that is set must hold. A figure with no limits is met.
  if (verdict && !*verdict) return false;
  if (maxRatio && Ratio() > *maxRatio) return false;
  if (maxExcess && Excess() > *maxExcess) return false;
  if (maxTool && ToolMedian() > *maxTool) return false;
  return true;
}

std::string Figure::Target() const {
  std::string target;
  const auto add = [&target](const std::string& part) {
    target += (target.empty() ? "" : ", ") + part;
  };
  // For example, maxRatio 1.3 with maxTool 3 and unit "/s" gives "<= 1.30x, < 3 /s". With no
  // limits set, the result is "-".
  if (maxRatio) add(Formatted("<= %.2fx", *maxRatio));
  if (maxExcess) add(Formatted("+%g %s", *maxExcess, unit));
  if (maxTool) add(Formatted("< %g %s", *maxTool, unit));
  if (verdict) add("soak test passes");
  return target.empty() ? "-" : target;
}

}  // namespace ombrel::bench
