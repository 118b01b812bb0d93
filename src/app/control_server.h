// SPDX-License-Identifier: GPL-3.0-or-later
// The control channel on the Qt event loop: accepts connections on the
// listener, cuts each one's bytes into lines and writes one answer line per
// line. What a line does is the executor's business.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/core/control_line_reader.h"
#include "app/core/control_listener.h"

namespace ombrel::app {

// Connections served at once; more are answered with an error and closed.
inline constexpr std::size_t kMaxControlConnections = 8;
// Answers a client has not read yet; a client that reads nothing is dropped.
inline constexpr std::size_t kMaxPendingAnswerBytes = 64 * 1024;
// A client that sends nothing for this long is let go, so silent clients
// cannot hold every place and lock the user out.
inline constexpr std::chrono::seconds kDefaultControlIdleTimeout{60};

// kDefaultControlIdleTimeout, or OMBREL_CONTROL_IDLE_SECONDS when that is a
// whole number of seconds from 1 (the tests wait less).
std::chrono::milliseconds ControlIdleTimeout();

class ControlServer : public QObject {
  Q_OBJECT

 public:
  using LineHandler = std::function<std::string(const ReceivedLine& line)>;

  ControlServer(std::unique_ptr<ControlListener> listener, LineHandler handler,
                std::chrono::milliseconds idleTimeout = ControlIdleTimeout());
  ~ControlServer() override;

 private:
  // Connections are known by a number never reused, not by their descriptor,
  // which the system hands out again once closed.
  using ConnectionId = std::uint64_t;

  struct Connection {
    int fd = -1;
    std::unique_ptr<QSocketNotifier> readable;
    std::unique_ptr<QSocketNotifier> writable;
    std::unique_ptr<QTimer> idle;
    ControlLineReader reader;
    std::string unsent;
    // A command of this connection is running (it may show a message box):
    // it is waiting for us, not idle.
    bool commandRunning = false;
  };

  void AcceptPending();
  void Admit(int fd);
  void Serve(ConnectionId id);
  void FlushOrDrop(ConnectionId id);
  void IdleTimedOut(ConnectionId id);
  // Sends what the socket takes now; false when the connection is broken.
  static bool Flush(Connection& connection);
  Connection* Find(ConnectionId id);
  void Drop(ConnectionId id);

  std::unique_ptr<ControlListener> listener_;
  LineHandler handler_;
  std::chrono::milliseconds idleTimeout_;
  QSocketNotifier incoming_;
  std::map<ConnectionId, std::unique_ptr<Connection>> connections_;
  ConnectionId nextId_ = 1;
};

}  // namespace ombrel::app
