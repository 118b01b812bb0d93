// SPDX-License-Identifier: GPL-3.0-or-later
// What happens to the devices and the computer on their own during the
// soak: a device plugged in or out, new measurements recorded, a self-test
// that stops acknowledging, the computer's clock at another moment.
#pragma once

#include <random>
#include <string>

#include "soak/soak_bench.h"

namespace ombrel::testing {

class DeviceHappenings {
 public:
  DeviceHappenings(SoakBench& bench, std::mt19937_64& random) : bench_(bench), random_(random) {}

  // Plugs in or pulls out one of the devices, the first more often.
  std::string PlugOrUnplug();
  // Any of the other happenings.
  std::string Next();

  std::uint64_t plugs() const { return plugs_; }
  std::uint64_t unplugs() const { return unplugs_; }

 private:
  int Below(int bound);

  SoakBench& bench_;
  std::mt19937_64& random_;
  std::uint64_t plugs_ = 0;
  std::uint64_t unplugs_ = 0;
};

}  // namespace ombrel::testing
