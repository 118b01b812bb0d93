// SPDX-License-Identifier: GPL-3.0-or-later
// The library's misbehaviour during the soak: failed calls at every fault
// point (failed status, time-outs, unreadable strings, failed open and
// close), lost and foreign interrupt reports, and answers full of garbage.
#pragma once

#include <random>
#include <string>

#include "soak/soak_bench.h"

namespace ombrel::testing {

class FaultInjector {
 public:
  FaultInjector(SoakBench& bench, std::mt19937_64& random) : bench_(bench), random_(random) {}

  // Arms one fault on one of the bench's devices; returns what it did.
  std::string Next();

 private:
  int Below(int bound);

  SoakBench& bench_;
  std::mt19937_64& random_;
};

}  // namespace ombrel::testing
