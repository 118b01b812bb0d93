// SPDX-License-Identifier: GPL-3.0-or-later
// The control channel's endpoint on Linux: the UNIX socket of
// control_listener.h, whose descriptors an event loop watches.
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "app/core/control_endpoint.h"
#include "app/core/control_listener.h"

namespace ombrel::app {
namespace {

// The most bytes one Receive call takes.
constexpr std::size_t kReadChunkBytes = 4096;

class SocketConnection final : public ControlConnection {
 public:
  explicit SocketConnection(int fd) : fd_(fd) {}
  // The connection owns the descriptor and closes it when destroyed.
  ~SocketConnection() override { close(fd_); }
  SocketConnection(const SocketConnection&) = delete;
  SocketConnection& operator=(const SocketConnection&) = delete;

  // One chunk a call, so a client that never stops sending cannot keep the
  // server reading; the descriptor stays readable for the rest.
  bool Receive(std::string* bytes) override {
    char buffer[kReadChunkBytes];
    while (true) {
      // MSG_DONTWAIT makes this call non-blocking whatever mode the socket is in.
      const ssize_t received = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
      if (received > 0) {
        bytes->append(buffer, static_cast<std::size_t>(received));
        return true;
      }
      // A call cut short by a signal is simply repeated.
      if (received < 0 && errno == EINTR) continue;
      // True on EAGAIN: nothing arrived yet and the client stays. False when recv returns 0,
      // meaning the peer closed, or on any other error.
      return received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
  }

  long long Send(std::string_view bytes) override {
    while (true) {
      // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a SIGPIPE that
      // would end the process.
      const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      // The count may be below bytes.size(); the caller keeps the rest for later.
      if (sent >= 0) return sent;
      if (errno == EINTR) continue;
      // 0 means the socket buffer is full for now, while -1 means the client must go.
      return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
    }
  }

  int WatchFd() const override { return fd_; }

 private:
  int fd_;
};

class UnixSocketEndpoint final : public ControlEndpoint {
 public:
  explicit UnixSocketEndpoint(std::unique_ptr<ControlListener> listener)
      : listener_(std::move(listener)) {}

  std::unique_ptr<ControlConnection> Accept(bool* failed) override {
    while (true) {
      const AcceptResult result = listener_->Accept();
      switch (result.outcome) {
        case AcceptOutcome::Accepted:
          return std::make_unique<SocketConnection>(result.fd);
        // A refused client is logged and the loop goes on to the next pending one.
        case AcceptOutcome::Refused:
          std::fputs("ombrel: refused a control connection from another user\n", stderr);
          continue;
        case AcceptOutcome::NothingPending:
          return nullptr;
        // A null return comes both from NothingPending and from Failed; only `failed`, when given,
        // tells them apart.
        case AcceptOutcome::Failed:
          if (failed != nullptr) *failed = true;
          return nullptr;
      }
    }
  }

  int WatchFd() const override { return listener_->fd(); }

 private:
  std::unique_ptr<ControlListener> listener_;
};

}  // namespace

std::unique_ptr<ControlEndpoint> ListenForControl(const std::string& address, std::string* error) {
  std::unique_ptr<ControlListener> listener = ControlListener::Listen(address, error);
  // A failed Listen returns null, leaving `error` as Listen set it.
  if (!listener) return nullptr;
  return std::make_unique<UnixSocketEndpoint>(std::move(listener));
}

}  // namespace ombrel::app
