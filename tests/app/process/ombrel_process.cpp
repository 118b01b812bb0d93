// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/process/ombrel_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

// The calling process's environment, read by MergedEnvironment as the base for the child's.
extern char** environ;

namespace ombrel::app {
namespace {

// Copies each inherited variable whose name is not in `changes`, then appends each change with a
// non-empty value, so an empty value removes a variable. For example, {"DISPLAY", ""} drops an
// inherited DISPLAY and adds nothing. An entry without '=' is keyed by its whole text.
std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& changes) {
  std::vector<std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable(*entry);
    const std::string name = variable.substr(0, variable.find('='));
    if (changes.count(name) == 0) merged.push_back(variable);
  }
  for (const auto& [name, value] : changes) {
    if (!value.empty()) merged.push_back(name + "=" + value);
  }
  return merged;
}

// The pointers point into `strings`, so that vector must outlive them and must not grow. The
// trailing nullptr ends the array, as argv and envp require.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

OmbrelProcess::OmbrelProcess(const std::vector<std::string>& arguments,
                             const std::map<std::string, std::string>& environment,
                             const std::string& executable) {
  int out[2];
  int err[2];
  // On failure the object keeps pid_ at -1 and both descriptors at -1, so started() is false and
  // the destructor closes nothing.
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return;
  std::vector<std::string> argv{executable};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  // Offscreen is the default; the caller's entries are applied afterwards, so they can replace it
  // or remove it with an empty value.
  std::map<std::string, std::string> changes{{"QT_QPA_PLATFORM", "offscreen"}};
  for (const auto& [name, value] : environment) changes[name] = value;
  std::vector<std::string> env = MergedEnvironment(changes);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The originals carry O_CLOEXEC and close in the child at exec, while these dup2 copies stay
  // open as its stdout and stderr.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  // A GNU extension: the child starts in the resources folder without changing the test's own
  // working directory.
  posix_spawn_file_actions_addchdir_np(&actions, OMBREL_RESOURCES_DIR);
  auto argvPointers = Pointers(argv);
  auto envPointers = Pointers(env);
  // posix_spawn does not search PATH, so `executable` must be a path.
  if (posix_spawn(&pid_, executable.c_str(), &actions, nullptr, argvPointers.data(),
                  envPointers.data()) != 0) {
    pid_ = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its write ends, so once the child exits read sees end of file instead of
  // waiting for a writer.
  close(out[1]);
  close(err[1]);
  stdout_ = out[0];
  stderr_ = err[0];
  // Non-blocking, so Pump reads only what is already there and returns.
  fcntl(stdout_, F_SETFL, O_NONBLOCK);
  fcntl(stderr_, F_SETFL, O_NONBLOCK);
}

// A child still running is killed and reaped, so no test leaves a process or a zombie behind.
OmbrelProcess::~OmbrelProcess() {
  if (Running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (stdout_ >= 0) close(stdout_);
  if (stderr_ >= 0) close(stderr_);
}

// The first successful waitpid reaps the child, so its status is cached in status_ and waitpid is
// not called on that pid again. A pid of -1 covers both a failed spawn and a child killed on
// timeout.
bool OmbrelProcess::Running() {
  if (pid_ <= 0 || status_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    status_ = status;
    return false;
  }
  return true;
}

// Polls every 10 ms and drains the pipes each time, so a child writing a lot never blocks on a
// full pipe before it can exit.
std::optional<int> OmbrelProcess::WaitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (Running() && std::chrono::steady_clock::now() < deadline) {
    Pump();
    std::this_thread::sleep_for(10ms);
  }
  if (Running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    // Clearing pid_ stops Running and the destructor from waiting again; status_ stays empty.
    pid_ = -1;
    return std::nullopt;
  }
  if (!status_ || !WIFEXITED(*status_)) return std::nullopt;
  return WEXITSTATUS(*status_);
}

// Reads each pipe until read returns 0 (end of file) or -1 (nothing more available yet), appending
// to the matching text.
void OmbrelProcess::Pump() {
  for (auto [fd, text] : {std::pair{stdout_, &stdoutText_}, std::pair{stderr_, &stderrText_}}) {
    char buffer[4096];
    ssize_t count = 0;
    while (fd >= 0 && (count = read(fd, buffer, sizeof buffer)) > 0) {
      text->append(buffer, static_cast<std::size_t>(count));
    }
  }
}

// The pipes are pumped first, so the text includes everything written until now; the reference
// stays valid while the object lives.
const std::string& OmbrelProcess::Stdout() {
  Pump();
  return stdoutText_;
}

const std::string& OmbrelProcess::Stderr() {
  Pump();
  return stderrText_;
}

// Connect is retried every 20 ms until the deadline, because the tool may not have created the
// socket yet. A path too long for sun_path leaves the client unconnected; the memcpy copies the
// terminating zero too.
ControlClient::ControlClient(const std::string& path, std::chrono::milliseconds timeout) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      fd_ = fd;
      return;
    }
    // The failed socket is closed, and a new one is made for the next try.
    close(fd);
    std::this_thread::sleep_for(20ms);
  }
}

ControlClient::~ControlClient() {
  if (fd_ >= 0) close(fd_);
}

// Loops over partial sends. MSG_NOSIGNAL turns a closed peer into an error return instead of
// SIGPIPE, so Send returns false.
bool ControlClient::Send(const std::string& bytes) {
  std::size_t offset = 0;
  while (offset < bytes.size()) {
    const ssize_t sent = send(fd_, bytes.data() + offset, bytes.size() - offset, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    offset += static_cast<std::size_t>(sent);
  }
  return true;
}

std::string ControlClient::Ask(const std::string& bytes) {
  return Send(bytes) ? ReadLine() : "<none>";
}

std::string ControlClient::ReadLine(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (received_.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return "<none>";
    pollfd watch{fd_, POLLIN, 0};
    // Polling with the time left keeps the total wait within `timeout`, however many chunks
    // arrive.
    if (poll(&watch, 1, static_cast<int>(left.count())) <= 0) return "<none>";
    char buffer[4096];
    const ssize_t count = recv(fd_, buffer, sizeof buffer, 0);
    // recv returning 0 means the tool closed the connection.
    if (count <= 0) return "<none>";
    received_.append(buffer, static_cast<std::size_t>(count));
  }
  const auto end = received_.find('\n');
  std::string line = received_.substr(0, end);
  received_.erase(0, end + 1);
  return line;
}

}  // namespace ombrel::app
