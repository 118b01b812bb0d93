// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/control_client.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>

namespace ombrel::bench {
namespace {

constexpr auto kConnectRetry = std::chrono::milliseconds(20);

// Makes a single connection attempt and returns the socket, or -1 with the socket already closed.
// The zeroed address keeps sun_path NUL-terminated, because at most its size minus one bytes are
// copied, so a longer path is truncated.
int ConnectOnce(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
  close(fd);
  return -1;
}

}  // namespace

std::unique_ptr<ControlClient> ControlClient::Connect(const std::string& path,
                                                      std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // The socket may not exist yet while the tool starts, so the connection is retried until the
  // deadline. A zero timeout never tries at all.
  while (std::chrono::steady_clock::now() < deadline) {
    const int fd = ConnectOnce(path);
    if (fd >= 0) return std::unique_ptr<ControlClient>(new ControlClient(fd));
    std::this_thread::sleep_for(kConnectRetry);
  }
  return nullptr;
}

ControlClient::~ControlClient() { close(fd_); }

std::optional<std::string> ControlClient::Ask(const std::string& command,
                                              std::chrono::milliseconds timeout) {
  const std::string line = command + "\n";
  // MSG_NOSIGNAL makes a closed peer return an error instead of raising SIGPIPE in the runner. A
  // partial send is treated as a failure.
  if (send(fd_, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size())) {
    return std::nullopt;
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    // received_ can already hold lines that arrived after an earlier answer. Those are returned
    // before anything new is read, and the newline is stripped.
    if (const auto end = received_.find('\n'); end != std::string::npos) {
      std::string answer = received_.substr(0, end);
      received_.erase(0, end + 1);
      return answer;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd watched{fd_, POLLIN, 0};
    // The deadline runs out, poll times out, or poll fails: each of these returns nullopt.
    if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0) {
      return std::nullopt;
    }
    char chunk[1024];
    const ssize_t got = recv(fd_, chunk, sizeof chunk, 0);
    // Zero means the tool closed the connection.
    if (got <= 0) return std::nullopt;
    received_.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace ombrel::bench
