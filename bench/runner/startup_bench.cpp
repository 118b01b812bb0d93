// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/startup_bench.h"

#include <sys/wait.h>

#include "runner/child_process.h"

namespace ombrel::bench {
namespace {

constexpr auto kStartTimeout = std::chrono::seconds(60);
constexpr double kKibPerMib = 1024.0;
constexpr double kMaxStartupRatio = 1.2;
constexpr double kMaxMemoryRatio = 1.2;

struct StartSample {
  double readyMs = 0;
  double peakRssMib = 0;
};

std::optional<StartSample> TimedStart(const std::vector<std::string>& command,
                                      const Programs& programs, std::string* error) {
  auto child = ChildProcess::Start(command, programs.logPath, error);
  if (!child) return std::nullopt;
  const auto ready = child->WaitForReady(kStartTimeout);
  const auto end = child->WaitForExit(kStartTimeout);
  if (!ready || !end || !WIFEXITED(end->waitStatus) || WEXITSTATUS(end->waitStatus) != 0) {
    *error = command[0] + " did not print ready and end (see " + programs.logPath + ")";
    return std::nullopt;
  }
  return StartSample{std::chrono::duration<double, std::milli>(*ready - child->started()).count(),
                     static_cast<double>(end->peakRssKib) / kKibPerMib};
}

}  // namespace

std::optional<std::vector<Figure>> MeasureStartup(const Programs& programs, int runs,
                                                  std::string* error) {
  const std::vector<std::string> tool{programs.tool, "--simulate", "--exit-when-ready"};
  const std::vector<std::string> minimal{programs.minimalDialog};
  Figure startup{"start-up, exec to ready", "ms", "minimal Qt dialog"};
  startup.maxRatio = kMaxStartupRatio;
  Figure memory{"peak RSS, start-up run", "MiB", "minimal Qt dialog"};
  memory.maxRatio = kMaxMemoryRatio;
  // One unmeasured start of each, so both find the libraries and fonts cached.
  if (!TimedStart(tool, programs, error) || !TimedStart(minimal, programs, error)) {
    return std::nullopt;
  }
  for (int run = 0; run < runs; ++run) {
    // Alternating which goes first, so neither always follows the other.
    const bool toolFirst = run % 2 == 0;
    auto first = TimedStart(toolFirst ? tool : minimal, programs, error);
    auto second = first ? TimedStart(toolFirst ? minimal : tool, programs, error) : std::nullopt;
    if (!second) return std::nullopt;
    const StartSample& ofTool = toolFirst ? *first : *second;
    const StartSample& ofMinimal = toolFirst ? *second : *first;
    startup.tool.push_back(ofTool.readyMs);
    startup.floor.push_back(ofMinimal.readyMs);
    memory.tool.push_back(ofTool.peakRssMib);
    memory.floor.push_back(ofMinimal.peakRssMib);
  }
  return std::vector<Figure>{startup, memory};
}

}  // namespace ombrel::bench
