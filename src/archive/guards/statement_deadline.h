// SPDX-License-Identifier: GPL-3.0-or-later
// A client-side bound on each statement sent to a server. The server's own
// statement_timeout is no help when the server host freezes or the network
// drops after the connection was made: libpq then waits for ever. While a
// statement is armed, a watcher thread shuts the connection's socket down
// once the limit passes, so the waiting call returns with a lost connection
// and the caller treats the server as away. Thread-safe.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace ombrel::archive {

class StatementDeadline {
 public:
  StatementDeadline() = default;
  ~StatementDeadline();
  StatementDeadline(const StatementDeadline&) = delete;
  StatementDeadline& operator=(const StatementDeadline&) = delete;

  // From now until Disarm, `socket` is shut down once `limit` has passed.
  void Arm(int socket, std::chrono::milliseconds limit);
  void Disarm();
  // The statement under way, and every one armed later, is cut at once: for
  // a quit that may not wait for the server.
  void CutNow();
  // A statement was cut since the last Arm (by its limit or by CutNow).
  bool cut() const;

 private:
  void Watch();
  void CutLocked();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  int socket_ = -1;
  std::chrono::steady_clock::time_point deadline_{};
  std::uint64_t armed_ = 0;  // counts Arm calls, so the watcher knows its statement
  bool active_ = false;
  bool cut_ = false;
  bool cutEveryStatement_ = false;
  bool stopping_ = false;
  std::thread watcher_;  // started at the first Arm
};

// Arms `deadline` for the life of one statement.
class ArmedStatement {
 public:
  ArmedStatement(StatementDeadline* deadline, int socket, std::chrono::milliseconds limit)
      : deadline_(socket >= 0 ? deadline : nullptr) {
    if (deadline_ != nullptr) deadline_->Arm(socket, limit);
  }
  ~ArmedStatement() {
    if (deadline_ != nullptr) deadline_->Disarm();
  }
  ArmedStatement(const ArmedStatement&) = delete;
  ArmedStatement& operator=(const ArmedStatement&) = delete;

 private:
  StatementDeadline* deadline_;
};

}  // namespace ombrel::archive
