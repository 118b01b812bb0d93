// SPDX-License-Identifier: GPL-3.0-or-later
// The control channel's connections, served without any toolkit: accepts
// clients, cuts their bytes into lines, runs each line and sends one answer
// line back, and lets go of clients that leave, stay silent or read nothing.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/control_endpoint.h"
#include "app/core/control_line_reader.h"

namespace ombrel::app {

// Connections served at once; more are answered with an error and closed.
inline constexpr std::size_t kMaxControlConnections = 8;
// Answers a client has not read yet; a client that reads nothing is dropped.
inline constexpr std::size_t kMaxPendingAnswerBytes = 64 * 1024;
// A client that completes no command line for this long is let go, so
// silent or trickling clients cannot hold every place and lock the user out.
inline constexpr std::chrono::seconds kDefaultControlIdleTimeout{60};

// kDefaultControlIdleTimeout, or OMBREL_CONTROL_IDLE_SECONDS when that is a
// whole number of seconds from 1 (the tests wait less).
std::chrono::milliseconds ControlIdleTimeout();

class ControlSessions {
 public:
  using Clock = std::chrono::steady_clock;
  using LineHandler = std::function<std::string(const ReceivedLine& line)>;
  using ClockFunction = std::function<Clock::time_point()>;

  ControlSessions(std::unique_ptr<ControlEndpoint> endpoint, LineHandler handler,
                  std::chrono::milliseconds idleTimeout = ControlIdleTimeout(),
                  ClockFunction clock = Clock::now);
  ControlSessions(const ControlSessions&) = delete;
  ControlSessions& operator=(const ControlSessions&) = delete;

  // Does what can be done now: accepts waiting clients, runs their complete
  // lines, sends answers, drops clients that left or timed out. A line's
  // handler may call Poll again (a message box's event loop): the client
  // whose command runs is left alone until it has finished.
  void Poll();

  std::size_t ConnectionCount() const { return connections_.size(); }
  // A descriptor an event loop should watch: the listening end's or a
  // client's. A transport without descriptors is polled instead.
  struct WatchedFd {
    int fd = -1;
    bool paused = false;  // its client's command runs: not read until it ends
  };
  std::vector<WatchedFd> WatchFds() const;
  // Whether some client has answers the transport has not taken yet.
  bool HasUnsentAnswers() const;
  // How long until the first silent client falls due to be let go (a Poll
  // then drops it); none while no client could time out.
  std::optional<std::chrono::milliseconds> UntilIdleDeadline() const;

 private:
  // Known by a number never reused, so a dropped client is never mistaken
  // for one that came after it.
  using ConnectionId = std::uint64_t;

  struct Session {
    std::unique_ptr<ControlConnection> connection;
    ControlLineReader reader;
    std::string unsent;
    Clock::time_point lastHeard;  // the end of its last complete line
    bool commandRunning = false;
  };

  void AcceptPending();
  void Serve(ConnectionId id);
  // Sends what the transport takes; false when the client must go.
  static bool Flush(Session& session);
  Session* Find(ConnectionId id);

  std::unique_ptr<ControlEndpoint> endpoint_;
  LineHandler handler_;
  std::chrono::milliseconds idleTimeout_;
  ClockFunction clock_;
  std::map<ConnectionId, std::unique_ptr<Session>> connections_;
  ConnectionId nextId_ = 1;
};

}  // namespace ombrel::app
