// SPDX-License-Identifier: GPL-3.0-or-later
// A measured program started as a child process: its stdout watched for the
// "ready" line, its CPU time and peak memory read while it runs, its
// resource usage collected when it ends.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ombrel::bench {

using SteadyClock = std::chrono::steady_clock;

struct ProcessEnd {
  int waitStatus = 0;
  long peakRssKib = 0;  // of the whole run (getrusage of the reaped child)
};

class ChildProcess {
 public:
  // Starts `command` (its first word the program's path) with stderr
  // appended to `logPath`. Null with `error` set when it cannot start.
  static std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& command,
                                             const std::string& logPath, std::string* error);
  // Kills and reaps a child still running.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // Taken just before the program was started.
  SteadyClock::time_point started() const { return started_; }

  // Waits for a line "ready" on its stdout: the instant it was read, or
  // nullopt when the output ended or the time ran out first.
  std::optional<SteadyClock::time_point> WaitForReady(std::chrono::milliseconds timeout);
  // Every line it has written to stdout so far, read until it ends.
  std::string ReadAllOutput(std::chrono::milliseconds timeout);

  // CPU time of all its threads so far, user and system.
  std::optional<std::chrono::nanoseconds> CpuTime() const;
  // Keeps all its threads, and those they start, on one CPU. False when a
  // thread could not be moved.
  bool PinToCpu(int cpu) const;
  // Its resident set's high-water mark so far (VmHWM), in KiB.
  std::optional<long> PeakRssKib() const;

  // Waits for it to end by itself; nullopt when it has not in time.
  std::optional<ProcessEnd> WaitForExit(std::chrono::milliseconds timeout);
  // Ends it (SIGTERM, then SIGKILL if it lingers) and reaps it.
  ProcessEnd Stop();

 private:
  ChildProcess(pid_t pid, int stdoutFd, SteadyClock::time_point started)
      : pid_(pid), stdout_(stdoutFd), started_(started) {}
  // Reads what stdout holds into `pending_`; false once it has ended.
  bool ReadMore(std::chrono::milliseconds wait);

  pid_t pid_;
  int stdout_;
  SteadyClock::time_point started_;
  std::string pending_;
  std::optional<ProcessEnd> end_;
};

}  // namespace ombrel::bench
