// SPDX-License-Identifier: GPL-3.0-or-later
// The seeded random walk: timer ticks, the user's actions on every dialog,
// library faults, devices plugged in and out, interleaved at random and
// checked after every step. The same seed walks the same way.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "soak/call_timer.h"
#include "soak/step_recorder.h"

namespace ombrel::testing {

struct SoakSettings {
  std::uint64_t seed = 1;
  std::uint64_t ticks = 20000;
  // The walk stops at the first broken invariant, reporting the steps
  // that led to it.
};

struct SoakCounts {
  std::uint64_t steps = 0;
  std::uint64_t ticks = 0;
  std::uint64_t ticksConnected = 0;
  std::uint64_t ticksWithTestRunning = 0;
  std::uint64_t ticksWithParametersOpen = 0;
  std::uint64_t ticksWithPatientOpen = 0;
  std::uint64_t userActions = 0;
  std::uint64_t actionsTaken = 0;  // the window did not refuse them
  std::uint64_t serviceCommands = 0;
  std::uint64_t faults = 0;
  std::uint64_t plugs = 0;
  std::uint64_t unplugs = 0;
  std::uint64_t happenings = 0;
  std::uint64_t runs = 0;  // application runs (the main dialog ended and started again)
  std::uint64_t handlesLeftAtExit = 0;  // a gone device's handle the run's end did not close
  std::uint64_t messageBoxes = 0;
};

struct SoakResult {
  SoakSettings settings;
  SoakCounts counts;
  TrafficTotals traffic;
  LongestCalls longest;
  std::chrono::steady_clock::duration elapsed{};
  // The first broken invariant with the steps before it; empty when all held.
  std::string failure;
};

SoakResult RunSoak(const SoakSettings& settings);

// A few lines for the test's output.
std::string Summary(const SoakResult& result);

}  // namespace ombrel::testing
