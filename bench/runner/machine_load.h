// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's load averages, noted at the start and the end of a bench:
// the figures are only as steady as the machine was.
#pragma once

#include <array>
#include <optional>

namespace ombrel::bench {

struct MachineLoad {
  std::array<double, 3> average{};  // 1, 5 and 15 minutes, from /proc/loadavg
  unsigned cores = 0;
};

std::optional<MachineLoad> ReadMachineLoad();

}  // namespace ombrel::bench
