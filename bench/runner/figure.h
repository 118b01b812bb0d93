// SPDX-License-Identifier: GPL-3.0-or-later
// One measured figure beside its floor, run by run, with the target it is
// held to.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ombrel::bench {

double Median(std::vector<double> samples);

struct Figure {
  Figure(std::string nameOf, std::string unitOf, std::string floorNameOf)
      : name(std::move(nameOf)), unit(std::move(unitOf)), floorName(std::move(floorNameOf)) {}

  std::string name;
  std::string unit;
  std::string floorName;
  std::vector<double> tool;         // one sample per run
  std::vector<double> floor;        // the floor measured in the same runs
  std::optional<double> maxRatio;   // tool / floor
  std::optional<double> maxExcess;  // tool - floor, in `unit`
  std::optional<double> maxTool;    // the tool's figure alone, in `unit`
  std::optional<bool> verdict;      // decided by the measurement itself
  std::string note;

  double ToolMedian() const { return Median(tool); }
  double FloorMedian() const { return Median(floor); }
  // Medians of the run-by-run ratios and differences: each run's pair saw
  // the same load.
  double Ratio() const;
  double Excess() const;
  bool Met() const;
  std::string Target() const;
};

}  // namespace ombrel::bench
