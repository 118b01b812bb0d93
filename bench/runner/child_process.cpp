// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

// The spawned program inherits the runner's own environment through this pointer, which is passed
// unchanged to posix_spawn.
extern char** environ;

namespace ombrel::bench {
namespace {

// WaitForExit checks with WNOHANG at this interval instead of blocking in wait4, so that it can
// give up when its timeout passes.
constexpr auto kReapPoll = std::chrono::milliseconds(2);
// Stop waits this long after SIGTERM before it sends SIGKILL.
constexpr auto kGraceAfterTerm = std::chrono::seconds(5);
constexpr long kReadChunk = 4096;

// Builds the null-terminated argv that posix_spawn takes. The pointers point into `words`, so
// `words` must outlive the result and must not be resized in the meantime. Start copies the const
// command into a vector of its own because data() of a const string is not a char*.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (auto& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Clamps to zero once the deadline has passed. A poll with a zero timeout returns at once, so the
// callers still make one final non-blocking check.
int RemainingMs(SteadyClock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
  return static_cast<int>(std::max<long long>(0, left.count()));
}

}  // namespace

std::unique_ptr<ChildProcess> ChildProcess::Start(const std::vector<std::string>& command,
                                                  const std::string& logPath, std::string* error) {
  int out[2];
  // With an empty command, the short-circuit skips pipe2 and the message names "nothing". Both
  // ends are close-on-exec so the child does not inherit the read end. The descriptor that dup2
  // creates as stdout does not carry that flag.
  if (command.empty() || pipe2(out, O_CLOEXEC) != 0) {
    *error = "cannot make a pipe for " + (command.empty() ? std::string("nothing") : command[0]);
    return nullptr;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logPath.c_str(),
                                   O_WRONLY | O_CREAT | O_APPEND, 0644);
  std::vector<std::string> words = command;
  auto argv = Pointers(words);
  pid_t pid = -1;
  const auto started = SteadyClock::now();
  // posix_spawn does no PATH search, so command[0] must be a path to the program. The file actions
  // run in the child, after the fork and before the exec.
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its copy of the write end. Otherwise the read end never reaches
  // end-of-file, and ReadMore would wait out every timeout even after the child has exited.
  close(out[1]);
  if (failed != 0) {
    close(out[0]);
    *error = "cannot start " + command[0] + ": " + std::strerror(failed);
    return nullptr;
  }
  return std::unique_ptr<ChildProcess>(new ChildProcess(pid, out[0], started));
}

ChildProcess::~ChildProcess() {
  // Reaps the child, and stops it first if it is still running, before its stdout is closed.
  if (!end_) Stop();
  close(stdout_);
}

bool ChildProcess::ReadMore(std::chrono::milliseconds wait) {
  pollfd watched{stdout_, POLLIN, 0};
  // A timeout or a failed poll both count as "still open". On hang-up, poll reports the descriptor
  // as ready, and the read below returns 0.
  if (poll(&watched, 1, static_cast<int>(wait.count())) <= 0) return true;
  char chunk[kReadChunk];
  const ssize_t got = read(stdout_, chunk, sizeof chunk);
  // Zero bytes means end-of-file and gives false. A read interrupted by a signal gives true so the
  // caller polls again. Any other read error also gives false.
  if (got <= 0) return got < 0 && errno == EINTR;
  pending_.append(chunk, static_cast<std::size_t>(got));
  return true;
}

std::optional<SteadyClock::time_point> ChildProcess::WaitForReady(
    std::chrono::milliseconds timeout) {
  const auto deadline = SteadyClock::now() + timeout;
  while (true) {
    // Each complete line is consumed, and lines other than exactly "ready" are discarded. A
    // "ready\r" line would not match. Anything that arrived after the ready line stays in pending_
    // for ReadAllOutput.
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
      const bool ready = pending_.compare(0, end, "ready") == 0;
      pending_.erase(0, end + 1);
      if (ready) return SteadyClock::now();
    }
    // The check comes after the scan, so lines already buffered are still examined when the
    // timeout is zero.
    if (SteadyClock::now() >= deadline) return std::nullopt;
    if (!ReadMore(std::chrono::milliseconds(RemainingMs(deadline)))) return std::nullopt;
  }
}

std::string ChildProcess::ReadAllOutput(std::chrono::milliseconds timeout) {
  const auto deadline = SteadyClock::now() + timeout;
  while (SteadyClock::now() < deadline &&
         ReadMore(std::chrono::milliseconds(RemainingMs(deadline)))) {
  }
  // Returns everything buffered, including what WaitForReady left behind, and leaves pending_
  // empty.
  return std::exchange(pending_, {});
}

std::optional<std::chrono::nanoseconds> ChildProcess::CpuTime() const {
  clockid_t clock;
  timespec spent{};
  if (clock_getcpuclockid(pid_, &clock) != 0 || clock_gettime(clock, &spent) != 0) {
    return std::nullopt;
  }
  // For example, tv_sec 1 and tv_nsec 250000000 give 1250000000 ns.
  return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

bool ChildProcess::PinToCpu(int cpu) const {
  cpu_set_t only;
  CPU_ZERO(&only);
  CPU_SET(cpu, &only);
  std::error_code error;
  bool pinned = true;
  // Every thread has its own mask; a new thread takes its creator's.
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task", error)) {
    const pid_t thread = static_cast<pid_t>(std::stol(task.path().filename().string()));
    if (sched_setaffinity(thread, sizeof only, &only) != 0) pinned = false;
  }
  // If the task directory cannot be opened, the loop does not run and the error turns the result
  // false.
  return pinned && !error;
}

std::optional<long> ChildProcess::PeakRssKib() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The line looks like "VmHWM:    1234 kB". stol skips the leading blanks and stops at " kB",
    // which gives 1234.
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(std::strlen("VmHWM:")));
  }
  return std::nullopt;
}

std::optional<ProcessEnd> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  if (end_) return end_;
  const auto deadline = SteadyClock::now() + timeout;
  while (true) {
    int status = 0;
    rusage usage{};
    const pid_t reaped = wait4(pid_, &status, WNOHANG, &usage);
    // wait4 returns 0 while the child runs. Any error other than EINTR is also recorded as the
    // end, with the status and usage still zero. The result is cached in end_, so later calls,
    // Stop and the destructor return it without waiting again.
    if (reaped == pid_ || (reaped < 0 && errno != EINTR)) {
      end_ = ProcessEnd{status, usage.ru_maxrss};
      return end_;
    }
    if (SteadyClock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(kReapPoll);
  }
}

ProcessEnd ChildProcess::Stop() {
  if (end_) return *end_;
  kill(pid_, SIGTERM);
  if (auto ended =
          WaitForExit(std::chrono::duration_cast<std::chrono::milliseconds>(kGraceAfterTerm))) {
    return *ended;
  }
  kill(pid_, SIGKILL);
  // Dereferences without checking: this assumes a child that got SIGKILL is reaped well within the
  // hour.
  return *WaitForExit(std::chrono::hours(1));
}

}  // namespace ombrel::bench
