// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/machine_load.h"

#include <fstream>
#include <thread>

namespace ombrel::bench {

std::optional<MachineLoad> ReadMachineLoad() {
  std::ifstream file("/proc/loadavg");
  MachineLoad load;
  // Reads the first three fields of /proc/loadavg. If any of them cannot be read, the result is
  // nullopt.
  if (!(file >> load.average[0] >> load.average[1] >> load.average[2])) return std::nullopt;
  // hardware_concurrency returns 0 when the count is unknown.
  load.cores = std::thread::hardware_concurrency();
  return load;
}

}  // namespace ombrel::bench
