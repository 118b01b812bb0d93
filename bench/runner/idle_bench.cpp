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
// Against the main dialog built the plain Qt way, as at start-up.
constexpr double kMaxRssRatio = 1.1;
// A tenth of a percent of one core.
constexpr double kMaxCpuMsPerMinute = 0.001 * kMsPerMinute;
// The connected tool wakes for its clock poll (2.5 a second) and little else.
constexpr double kMaxWakeupsPerSecond = 3.0;
// The patient dialog reads the device's counts on every 10 ms tick, so its
// floor is the bare program with the same two timers: the tool may wake no
// more often than it. What each of those wake-ups costs is the poll's own
// work, shown beside the floor's.
constexpr double kMaxPollingWakeupRatio = 1.05;
constexpr int kMainDialog = 102;
constexpr int kTestDialog = 101;
constexpr int kPatientDialog = 138;

// One way of leaving the tool idle, and the bare timers it is held against.
struct IdleCase {
  const char* label;  // in the figures' names and the control sockets' names
  const char* open;   // the tool's --open= argument, or null
  std::vector<int> shown;
  int bareTimers;
  bool pollsEveryTick;
};

const std::vector<IdleCase>& IdleCases() {
  static const std::vector<IdleCase> cases = {
      {"connected", nullptr, {kMainDialog}, 1, false},
      {"test dialog open", "test", {kMainDialog, kTestDialog}, 2, false},
      {"patient dialog open", "patient", {kMainDialog, kPatientDialog}, 2, true},
  };
  return cases;
}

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

std::string SocketName(const IdleCase& idleCase, int run) {
  std::string name = std::string("idle-") + idleCase.label + "-" + std::to_string(run) + ".sock";
  for (char& c : name) {
    if (c == ' ') c = '-';
  }
  return name;
}

// The idlers of one run, a tool and its bare timers for each case, in the
// order of IdleCases().
bool StartIdlers(const Programs& programs, int run, std::vector<Idler>& idlers,
                 std::string* error) {
  for (const IdleCase& idleCase : IdleCases()) {
    std::vector<std::string> extra;
    if (idleCase.open) extra.push_back(std::string("--open=") + idleCase.open);
    Idler& tool = idlers.emplace_back();
    tool.tool = ToolSession::Start(programs, SocketName(idleCase, run), extra, idleCase.shown,
                                   error);
    if (!tool.tool) return false;
    Idler& bare = idlers.emplace_back();
    bare.bare = StartBareTimers(programs, idleCase.bareTimers, error);
    if (!bare.bare) return false;
  }
  return true;
}

// Each tool shares one CPU with its floor, so that the two see the same
// core (on a virtual machine the cores differ: one takes the interrupts);
// the pairs change cores from run to run.
bool PinPairs(std::vector<Idler>& idlers, int run, std::string* error) {
  const long cpus = sysconf(_SC_NPROCESSORS_ONLN);
  if (cpus < 2) return true;
  for (std::size_t pair = 0; pair < idlers.size() / 2; ++pair) {
    const int cpu = static_cast<int>((static_cast<std::size_t>(run) + pair) % 2);
    for (Idler* idler : {&idlers[2 * pair], &idlers[2 * pair + 1]}) {
      if (!idler->process().PinToCpu(cpu)) {
        *error = "cannot keep an idler on one CPU";
        return false;
      }
    }
  }
  return true;
}

bool IdleThroughWindow(std::vector<Idler>& idlers, int seconds, std::string* error) {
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

std::optional<double> PlainMainDialogPeakMib(const Programs& programs, std::string* error) {
  auto plain = ChildProcess::Start({programs.plainMainDialog}, programs.logPath, error);
  if (!plain) return std::nullopt;
  const auto end = plain->WaitForExit(kReadyTimeout);
  if (!end) {
    *error = "the plain main dialog did not end";
    return std::nullopt;
  }
  return static_cast<double>(end->peakRssKib) / kKibPerMib;
}

}  // namespace

std::optional<std::vector<Figure>> MeasureIdle(const Programs& programs, int runs, int seconds,
                                               std::string* error) {
  const std::string window = std::to_string(seconds) + " s";
  Figure memory{"peak RSS after " + window + " connected", "MiB", "plain Qt main dialog"};
  memory.maxRatio = kMaxRssRatio;
  std::vector<Figure> wakeups;
  std::vector<Figure> cpu;
  for (const IdleCase& idleCase : IdleCases()) {
    const std::string floor = "bare Qt, " + std::to_string(idleCase.bareTimers) +
                              (idleCase.bareTimers == 1 ? " timer" : " timers");
    Figure& wakeup = wakeups.emplace_back(std::string("idle wake-ups, ") + idleCase.label, "/s",
                                          floor);
    Figure& spent = cpu.emplace_back(
        std::string("idle CPU, ") + idleCase.label + " (" + window + ")", "ms/min", floor);
    if (idleCase.pollsEveryTick) {
      wakeup.maxRatio = kMaxPollingWakeupRatio;
      spent.note =
          "the patient dialog reads the device's counts every 10 ms, so every tick has work "
          "and 0.1 % of a core is out of reach; its wake-ups are held to the bare timers' count";
    } else {
      wakeup.maxTool = kMaxWakeupsPerSecond;
      spent.maxTool = kMaxCpuMsPerMinute;
    }
  }
  for (int run = 0; run < runs; ++run) {
    std::vector<Idler> idlers;
    idlers.reserve(2 * IdleCases().size());
    if (!StartIdlers(programs, run, idlers, error) || !PinPairs(idlers, run, error) ||
        !IdleThroughWindow(idlers, seconds, error)) {
      return std::nullopt;
    }
    const auto toolPeakKib = idlers[0].process().PeakRssKib();
    const auto floorPeakMib = PlainMainDialogPeakMib(programs, error);
    if (!toolPeakKib || !floorPeakMib) return std::nullopt;
    memory.tool.push_back(static_cast<double>(*toolPeakKib) / kKibPerMib);
    memory.floor.push_back(*floorPeakMib);
    for (std::size_t i = 0; i < IdleCases().size(); ++i) {
      const Idler& tool = idlers[2 * i];
      const Idler& bare = idlers[2 * i + 1];
      wakeups[i].tool.push_back(tool.wakeupsPerSecond);
      wakeups[i].floor.push_back(bare.wakeupsPerSecond);
      cpu[i].tool.push_back(tool.cpuMsPerMinute);
      cpu[i].floor.push_back(bare.cpuMsPerMinute);
    }
    for (Idler& idler : idlers) {
      if (idler.tool) idler.tool->Quit();
    }
  }
  std::vector<Figure> figures{memory};
  for (std::size_t i = 0; i < IdleCases().size(); ++i) {
    figures.push_back(wakeups[i]);
    figures.push_back(cpu[i]);
  }
  return figures;
}

}  // namespace ombrel::bench
