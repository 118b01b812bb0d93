// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/control_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace ombrel::app {
namespace {

constexpr std::size_t kReadChunkBytes = 4096;
constexpr char kTooManyConnections[] = "error too many connections\n";

constexpr char kIdleTimeoutVariable[] = "OMBREL_CONTROL_IDLE_SECONDS";
constexpr unsigned kLongestIdleSeconds = 24 * 60 * 60;

// The notifier may be the one whose signal is being delivered: it goes once
// that is over, and watches nothing meanwhile.
void Retire(std::unique_ptr<QSocketNotifier>& notifier) {
  if (!notifier) return;
  notifier->setEnabled(false);
  notifier.release()->deleteLater();
}

// The same for the idle timer, whose time-out may be what drops the connection.
void Retire(std::unique_ptr<QTimer>& timer) {
  if (!timer) return;
  timer->stop();
  timer.release()->deleteLater();
}

}  // namespace

std::chrono::milliseconds ControlIdleTimeout() {
  const char* setting = std::getenv(kIdleTimeoutVariable);
  const std::string_view text = setting != nullptr ? setting : "";
  unsigned seconds = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (text.empty() || failure != std::errc() || end != text.data() + text.size() || seconds == 0 ||
      seconds > kLongestIdleSeconds) {
    return kDefaultControlIdleTimeout;
  }
  return std::chrono::seconds(seconds);
}

ControlServer::ControlServer(std::unique_ptr<ControlListener> listener, LineHandler handler,
                             std::chrono::milliseconds idleTimeout)
    : listener_(std::move(listener)),
      handler_(std::move(handler)),
      idleTimeout_(idleTimeout),
      incoming_(listener_->fd(), QSocketNotifier::Read) {
  connect(&incoming_, &QSocketNotifier::activated, this, [this] { AcceptPending(); });
}

ControlServer::~ControlServer() {
  for (auto& [id, connection] : connections_) {
    // The notifiers go before the descriptor they watch.
    connection->readable.reset();
    connection->writable.reset();
    connection->idle.reset();
    close(connection->fd);
  }
}

void ControlServer::AcceptPending() {
  while (true) {
    const AcceptResult result = listener_->Accept();
    switch (result.outcome) {
      case AcceptOutcome::Accepted:
        Admit(result.fd);
        break;
      case AcceptOutcome::Refused:
        std::fputs("ombrel: refused a control connection from another user\n", stderr);
        break;
      case AcceptOutcome::NothingPending:
      case AcceptOutcome::Failed:
        return;
    }
  }
}

void ControlServer::Admit(int fd) {
  if (connections_.size() >= kMaxControlConnections) {
    // A best-effort notice: the connection goes whether or not it is read.
    send(fd, kTooManyConnections, sizeof kTooManyConnections - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    close(fd);
    return;
  }
  const ConnectionId id = nextId_++;
  auto connection = std::make_unique<Connection>();
  connection->fd = fd;
  connection->readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connection->writable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
  connection->writable->setEnabled(false);
  connect(connection->readable.get(), &QSocketNotifier::activated, this, [this, id] { Serve(id); });
  connect(connection->writable.get(), &QSocketNotifier::activated, this,
          [this, id] { FlushOrDrop(id); });
  connection->idle = std::make_unique<QTimer>();
  connection->idle->setSingleShot(true);
  connection->idle->setInterval(idleTimeout_);
  connect(connection->idle.get(), &QTimer::timeout, this, [this, id] { IdleTimedOut(id); });
  connection->idle->start();
  connections_[id] = std::move(connection);
}

void ControlServer::Serve(ConnectionId id) {
  Connection* connection = Find(id);
  if (connection == nullptr) return;
  char buffer[kReadChunkBytes];
  const ssize_t received = recv(connection->fd, buffer, sizeof buffer, MSG_DONTWAIT);
  if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
  if (received <= 0) {
    Drop(id);
    return;
  }
  connection->idle->start();
  const auto lines =
      connection->reader.Append(std::string_view(buffer, static_cast<std::size_t>(received)));
  // A command may run a nested event loop (a message box): this connection
  // is not read again until its answers are out.
  connection->readable->setEnabled(false);
  connection->commandRunning = true;
  for (const ReceivedLine& line : lines) {
    const std::string answer = handler_(line);
    connection = Find(id);
    if (connection == nullptr) return;
    connection->unsent += answer;
    connection->unsent += '\n';
  }
  connection->commandRunning = false;
  connection->readable->setEnabled(true);
  FlushOrDrop(id);
}

void ControlServer::IdleTimedOut(ConnectionId id) {
  Connection* connection = Find(id);
  if (connection == nullptr) return;
  if (connection->commandRunning) {
    connection->idle->start();
    return;
  }
  Drop(id);
}

void ControlServer::FlushOrDrop(ConnectionId id) {
  Connection* connection = Find(id);
  if (connection == nullptr) return;
  if (!Flush(*connection) || connection->unsent.size() > kMaxPendingAnswerBytes) Drop(id);
}

bool ControlServer::Flush(Connection& connection) {
  while (!connection.unsent.empty()) {
    const ssize_t sent = send(connection.fd, connection.unsent.data(), connection.unsent.size(),
                              MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0) {
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
      break;
    }
    connection.unsent.erase(0, static_cast<std::size_t>(sent));
  }
  connection.writable->setEnabled(!connection.unsent.empty());
  return true;
}

ControlServer::Connection* ControlServer::Find(ConnectionId id) {
  const auto found = connections_.find(id);
  return found == connections_.end() ? nullptr : found->second.get();
}

void ControlServer::Drop(ConnectionId id) {
  const auto found = connections_.find(id);
  if (found == connections_.end()) return;
  Connection& connection = *found->second;
  // The notifiers go before the descriptor they watch.
  Retire(connection.readable);
  Retire(connection.writable);
  Retire(connection.idle);
  close(connection.fd);
  connections_.erase(found);
}

}  // namespace ombrel::app
