// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/idle_bench.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "runner/child_process.h"
#include "runner/tool_session.h"

namespace ombrel::bench {
namespace {

constexpr auto kReadyTimeout = std::chrono::seconds(60);
// Lets the connection's reads and the patient dialog's first download end
// before the window opens.
constexpr auto kSettle = std::chrono::seconds(2);
constexpr double kMsPerMinute = 60'000.0;
constexpr double kKibPerMib = 1024.0;
constexpr double kMaxRatio = 1.2;
// A tenth of a percent of one core.
constexpr double kMaxCpuMsPerMinute = 0.001 * kMsPerMinute;
// The connected tool wakes for its clock poll (2.5 a second) and little else.
constexpr double kMaxWakeupsPerSecond = 3.0;
constexpr int kMainDialog = 102;
constexpr int kTestDialog = 101;
constexpr int kPatientDialog = 138;

struct Idler {
  std::unique_ptr<ToolSession> tool;   // set for the tool
  std::unique_ptr<ChildProcess> bare;  // set for the bare timers
  std::chrono::nanoseconds cpuAtStart{};
  double cpuMsPerMinute = 0;
  long long sleepsAtStart = 0;
  double wakeupsPerSecond = 0;

  ChildProcess& process() { return tool ? tool->process() : *bare; }
};

// Times the process's threads went to sleep of their own accord: each is
// followed by one wake-up.
std::optional<long long> VoluntarySwitches(pid_t pid) {
  std::error_code failed;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  long long total = 0;
  for (const auto& task : std::filesystem::directory_iterator(tasks, failed)) {
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      constexpr std::string_view kField = "voluntary_ctxt_switches:";
      if (line.rfind(kField, 0) == 0) total += std::stoll(line.substr(kField.size()));
    }
  }
  if (failed) return std::nullopt;
  return total;
}

std::unique_ptr<ChildProcess> StartBareTimers(const Programs& programs, int timers,
                                              std::string* error) {
  auto bare = ChildProcess::Start({programs.bareTimers, "--timers=" + std::to_string(timers)},
                                  programs.logPath, error);
  if (bare && !bare->WaitForReady(kReadyTimeout)) {
    *error = "the bare timers did not get ready";
    return nullptr;
  }
  return bare;
}

// The four idlers of one run: connected tool, bare 1, tool with dialogs, bare 3.
bool StartIdlers(const Programs& programs, int run, Idler (&idlers)[4], std::string* error) {
  const std::string suffix = std::to_string(run) + ".sock";
  idlers[0].tool =
      ToolSession::Start(programs, "idle-connected-" + suffix, {}, {kMainDialog}, error);
  if (!idlers[0].tool) return false;
  idlers[1].bare = StartBareTimers(programs, 1, error);
  if (!idlers[1].bare) return false;
  idlers[2].tool = ToolSession::Start(programs, "idle-dialogs-" + suffix, {"--open=test,patient"},
                                      {kMainDialog, kTestDialog, kPatientDialog}, error);
  if (!idlers[2].tool) return false;
  idlers[3].bare = StartBareTimers(programs, 3, error);
  return idlers[3].bare != nullptr;
}

// Each tool shares one CPU with its floor, so that the two see the same
// core (on a virtual machine the cores differ: one takes the interrupts);
// the pairs swap cores from run to run.
bool PinPairs(Idler (&idlers)[4], int run, std::string* error) {
  const long cpus = sysconf(_SC_NPROCESSORS_ONLN);
  if (cpus < 2) return true;
  for (int pair = 0; pair < 2; ++pair) {
    const int cpu = (run + pair) % 2;
    for (Idler* idler : {&idlers[2 * pair], &idlers[2 * pair + 1]}) {
      if (!idler->process().PinToCpu(cpu)) {
        *error = "cannot keep an idler on one CPU";
        return false;
      }
    }
  }
  return true;
}

bool IdleThroughWindow(Idler (&idlers)[4], int seconds, std::string* error) {
  std::this_thread::sleep_for(kSettle);
  for (Idler& idler : idlers) {
    const auto cpu = idler.process().CpuTime();
    if (!cpu) {
      *error = "cannot read an idler's CPU time";
      return false;
    }
    idler.cpuAtStart = *cpu;
    idler.sleepsAtStart = VoluntarySwitches(idler.process().pid()).value_or(0);
  }
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  for (Idler& idler : idlers) {
    const auto cpu = idler.process().CpuTime();
    if (!cpu) {
      *error = "an idler ended during the window";
      return false;
    }
    const double spentMs =
        std::chrono::duration<double, std::milli>(*cpu - idler.cpuAtStart).count();
    idler.cpuMsPerMinute = spentMs * kMsPerMinute / (seconds * 1000.0);
    const auto sleeps = VoluntarySwitches(idler.process().pid());
    if (!sleeps) {
      *error = "cannot read an idler's context switches";
      return false;
    }
    idler.wakeupsPerSecond = static_cast<double>(*sleeps - idler.sleepsAtStart) / seconds;
  }
  return true;
}

std::optional<double> MinimalDialogPeakMib(const Programs& programs, std::string* error) {
  auto minimal = ChildProcess::Start({programs.minimalDialog}, programs.logPath, error);
  if (!minimal) return std::nullopt;
  const auto end = minimal->WaitForExit(kReadyTimeout);
  if (!end) {
    *error = "the minimal dialog did not end";
    return std::nullopt;
  }
  return static_cast<double>(end->peakRssKib) / kKibPerMib;
}

}  // namespace

std::optional<std::vector<Figure>> MeasureIdle(const Programs& programs, int runs, int seconds,
                                               std::string* error) {
  const std::string window = std::to_string(seconds) + " s";
  Figure connected{"idle CPU, connected (" + window + ")", "ms/min", "bare Qt, 1 timer"};
  Figure dialogs{"idle CPU, patient+test open (" + window + ")", "ms/min", "bare Qt, 3 timers"};
  Figure memory{"peak RSS after " + window + " connected", "MiB", "minimal Qt dialog"};
  for (Figure* cpu : {&connected, &dialogs}) {
    cpu->maxRatio = kMaxRatio;
    cpu->maxTool = kMaxCpuMsPerMinute;
  }
  memory.maxRatio = kMaxRatio;
  Figure connectedWakeups{"idle wake-ups, connected", "/s", "bare Qt, 1 timer"};
  connectedWakeups.maxTool = kMaxWakeupsPerSecond;
  Figure dialogsWakeups{"idle wake-ups, patient+test open", "/s", "bare Qt, 3 timers"};
  for (int run = 0; run < runs; ++run) {
    Idler idlers[4];
    if (!StartIdlers(programs, run, idlers, error) || !PinPairs(idlers, run, error) ||
        !IdleThroughWindow(idlers, seconds, error)) {
      return std::nullopt;
    }
    const auto toolPeakKib = idlers[0].process().PeakRssKib();
    const auto floorPeakMib = MinimalDialogPeakMib(programs, error);
    if (!toolPeakKib || !floorPeakMib) return std::nullopt;
    connected.tool.push_back(idlers[0].cpuMsPerMinute);
    connected.floor.push_back(idlers[1].cpuMsPerMinute);
    dialogs.tool.push_back(idlers[2].cpuMsPerMinute);
    dialogs.floor.push_back(idlers[3].cpuMsPerMinute);
    connectedWakeups.tool.push_back(idlers[0].wakeupsPerSecond);
    connectedWakeups.floor.push_back(idlers[1].wakeupsPerSecond);
    dialogsWakeups.tool.push_back(idlers[2].wakeupsPerSecond);
    dialogsWakeups.floor.push_back(idlers[3].wakeupsPerSecond);
    memory.tool.push_back(static_cast<double>(*toolPeakKib) / kKibPerMib);
    memory.floor.push_back(*floorPeakMib);
    for (Idler& idler : idlers) {
      if (idler.tool) idler.tool->Quit();
    }
  }
  return std::vector<Figure>{memory, connectedWakeups, connected, dialogsWakeups, dialogs};
}

}  // namespace ombrel::bench
