// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/startup_bench.h"

#include <sys/wait.h>

#include "runner/child_process.h"

namespace ombrel::bench {
namespace {

// Applied separately to the wait for "ready" and to the wait for exit.
constexpr auto kStartTimeout = std::chrono::seconds(60);
// Peak RSS is reported in KiB and shown in MiB, so 51200 KiB becomes 50.
constexpr double kKibPerMib = 1024.0;
// Against the same dialog built the plain Qt way. The empty dialog is shown
// for reference only: it builds none of the 80 controls the tool shows.
constexpr double kMaxPlainRatio = 1.1;

// Holds one start's time to ready and its peak memory.
struct StartSample {
  double readyMs = 0;
  double peakRssMib = 0;
};

// The time is measured from the child's start stamp to its ready line. The program must also exit
// with status 0; otherwise the sample fails and the error points to the log.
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
  // With --exit-when-ready the tool ends by itself after printing ready, so the wait for exit can
  // succeed.
  const std::vector<std::string> tool{programs.tool, "--simulate", "--exit-when-ready"};
  const std::vector<std::string> minimal{programs.minimalDialog};
  const std::vector<std::string> plain{programs.plainMainDialog};
  // Only the two figures against the plain dialog set maxRatio, to 1.1.
  Figure startup{"start-up, exec to ready", "ms", "minimal Qt dialog"};
  Figure memory{"peak RSS, start-up run", "MiB", "minimal Qt dialog"};
  Figure plainStartup{"start-up, exec to ready", "ms", "plain Qt main dialog"};
  plainStartup.maxRatio = kMaxPlainRatio;
  Figure plainMemory{"peak RSS, start-up run", "MiB", "plain Qt main dialog"};
  plainMemory.maxRatio = kMaxPlainRatio;
  // Index 0 is the tool, 1 the minimal dialog and 2 the plain dialog. Samples are stored by this
  // index.
  const std::vector<std::string>* programsInTurn[] = {&tool, &minimal, &plain};
  // One unmeasured start of each, so all find the libraries and fonts cached.
  for (const auto* command : programsInTurn) {
    // The results of this warm-up pass are thrown away; only a failure counts.
    if (!TimedStart(*command, programs, error)) return std::nullopt;
  }
  for (int run = 0; run < runs; ++run) {
    // Rotating which goes first, so none always follows another.
    StartSample samples[3];
    for (int turn = 0; turn < 3; ++turn) {
      // Rotates the starting program each run: run 0 starts tool, minimal, plain; run 1 starts
      // minimal, plain, tool; run 2 starts plain, tool, minimal.
      const int which = (run + turn) % 3;
      auto sample = TimedStart(*programsInTurn[which], programs, error);
      if (!sample) return std::nullopt;
      // Storing by program rather than by turn keeps each slot tied to one program whatever the
      // order.
      samples[which] = *sample;
    }
    // The tool's sample from each run is used twice, so the same tool figures are set against both
    // floors.
    startup.tool.push_back(samples[0].readyMs);
    startup.floor.push_back(samples[1].readyMs);
    memory.tool.push_back(samples[0].peakRssMib);
    memory.floor.push_back(samples[1].peakRssMib);
    plainStartup.tool.push_back(samples[0].readyMs);
    plainStartup.floor.push_back(samples[2].readyMs);
    plainMemory.tool.push_back(samples[0].peakRssMib);
    plainMemory.floor.push_back(samples[2].peakRssMib);
  }
  return std::vector<Figure>{startup, memory, plainStartup, plainMemory};
}

}  // namespace ombrel::bench
