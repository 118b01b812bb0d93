// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridge_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

// environ is handed to posix_spawn so the bridge runs with this process's environment.
extern char** environ;

namespace ombrel::vmcheck {
namespace {

using Clock = std::chrono::steady_clock;

// The first line the bridge must write after start-up; Start accepts no other line in its place.
constexpr std::string_view kReadyLine = "ready";
// A command succeeded only when the answer is this prefix followed by the command itself: "unplug"
// must be answered "ok unplug".
constexpr std::string_view kOkPrefix = "ok ";
constexpr std::string_view kErrorPrefix = "error ";
// WaitForExit checks the child, sleeps this long, and repeats until the deadline has passed, so it
// always checks at least once.
constexpr std::chrono::milliseconds kExitPollInterval{10};
constexpr std::size_t kReadChunkBytes = 256;

// Gives poll a time-out in whole milliseconds; a deadline already passed gives 0, so poll only
// looks at what is ready and never gets a negative, endless time-out.
int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

// A bridge still running is killed and reaped so no zombie stays behind; Quit sets pid_ to -1, so
// after it only the pipe ends are closed here.
BridgeProcess::~BridgeProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (commandFd_ >= 0) close(commandFd_);
  if (answerFd_ >= 0) close(answerFd_);
}

bool BridgeProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                          std::chrono::milliseconds readyWithin, std::string& error) {
  int toChild[2];
  int fromChild[2];
  // O_CLOEXEC keeps the parent's pipe ends out of the child; the dup2 file actions give the child
  // its own copies as standard input and output.
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
    error = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  // argv[0] is the program itself; the pointers stay valid through the spawn call because program
  // and arguments outlive it. posix_spawn does no PATH search, so program must be a path.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops the child's ends so that reading answerFd_ sees end-of-file once the bridge
  // exits, instead of waiting on a write end it holds itself.
  close(toChild[0]);
  close(fromChild[1]);
  // Kept even when the spawn failed, so the destructor still closes them.
  commandFd_ = toChild[1];
  answerFd_ = fromChild[0];
  if (spawned != 0) {
    // Reset so that neither the destructor nor Quit kills or waits on a pid that was never set.
    pid_ = -1;
    error = "cannot start " + program + ": " + std::strerror(spawned);
    return false;
  }
  // Anything read after "ready" stays in received_ for the next ReadLine.
  const std::optional<std::string> line = ReadLine(Clock::now() + readyWithin);
  if (line == kReadyLine) return true;
  error = line ? "answered \"" + *line + "\" instead of ready" : "never got ready";
  return false;
}

bool BridgeProcess::Send(const std::string& command, std::chrono::milliseconds within,
                         std::string& error) {
  const std::string line = command + "\n";
  // The whole line goes out in one write; a partial write counts as failure.
  if (write(commandFd_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
    error = std::string("cannot send: ") + std::strerror(errno);
    return false;
  }
  // The next line read is taken as the answer to this command.
  const std::optional<std::string> answer = ReadLine(Clock::now() + within);
  if (!answer) {
    error = "no answer to " + command;
    return false;
  }
  if (*answer == std::string(kOkPrefix) + command) return true;
  // An "error " line is passed on as it stands, so the log shows the bridge's own reason.
  error = answer->starts_with(kErrorPrefix) ? *answer : "unexpected answer: " + *answer;
  return false;
}

std::optional<int> BridgeProcess::Quit(std::chrono::milliseconds within) {
  if (pid_ <= 0) return std::nullopt;
  // The deadline is fixed before Send, so sending, the answer and the exit share one budget of
  // `within`; the answer to quit is ignored, only the exit counts.
  const Clock::time_point deadline = Clock::now() + within;
  std::string ignored;
  Send("quit", within, ignored);
  std::optional<int> status = WaitForExit(deadline);
  if (!status) {
    // Still running at the deadline: killed and reaped, and nothing is returned.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  // The descriptors stay open until the destructor.
  pid_ = -1;
  return status;
}

std::optional<int> BridgeProcess::WaitForExit(Clock::time_point deadline) {
  do {
    int status = 0;
    const pid_t ended = waitpid(pid_, &status, WNOHANG);
    // A normal exit gives its code; death by a signal gives the negated signal number, so SIGKILL
    // gives -9. WNOHANG makes each check return at once.
    if (ended == pid_) return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    std::this_thread::sleep_for(kExitPollInterval);
  } while (Clock::now() < deadline);
  return std::nullopt;
}

// Hands out one line at a time, without its newline; bytes after the newline stay in received_ for
// the next call. Chunks are read only while no whole line is buffered.
std::optional<std::string> BridgeProcess::ReadLine(Clock::time_point deadline) {
  for (;;) {
    const std::size_t end = received_.find('\n');
    if (end != std::string::npos) {
      std::string line = received_.substr(0, end);
      received_.erase(0, end + 1);
      return line;
    }
    pollfd watched{answerFd_, POLLIN, 0};
    // Nothing on time-out or poll error.
    if (poll(&watched, 1, MillisecondsLeft(deadline)) <= 0) return std::nullopt;
    char chunk[kReadChunkBytes];
    const ssize_t count = read(answerFd_, chunk, sizeof chunk);
    if (count <= 0) return std::nullopt;  // the bridge ended
    received_.append(chunk, static_cast<std::size_t>(count));
  }
}

}  // namespace ombrel::vmcheck
