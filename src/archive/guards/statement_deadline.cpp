// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/guards/statement_deadline.h"

#if defined(_WIN32)
#include <winsock2.h>
#else
#include <sys/socket.h>
#endif

namespace ombrel::archive {
namespace {

// Shuts both directions without closing the descriptor, so the number stays owned by libpq and
// cannot be reused while libpq still holds it. The blocked read returns with an error.
void ShutDown(int socket) {
#if defined(_WIN32)
  ::shutdown(static_cast<SOCKET>(socket), SD_BOTH);
#else
  ::shutdown(socket, SHUT_RDWR);
#endif
}

}  // namespace

// stopping_ is set under the lock so the watcher's wait predicate sees it. The join makes sure the
// thread has left Watch before the members it reads are destroyed.
StatementDeadline::~StatementDeadline() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (watcher_.joinable()) watcher_.join();
}

void StatementDeadline::Arm(int socket, std::chrono::milliseconds limit) {
  {
    std::lock_guard lock(mutex_);
    socket_ = socket;
    deadline_ = std::chrono::steady_clock::now() + limit;
    // A fresh count tells the watcher that its statement was replaced, even when Disarm and a new
    // Arm both happen while it sleeps.
    ++armed_;
    active_ = true;
    cut_ = false;
    // After CutNow every new statement is cut at arming, before the caller sends it.
    if (cutEveryStatement_) CutLocked();
    if (!watcher_.joinable()) watcher_ = std::thread([this] { Watch(); });
  }
  // Wakes the watcher so it takes up the new deadline instead of an old one.
  changed_.notify_all();
}

void StatementDeadline::Disarm() {
  {
    std::lock_guard lock(mutex_);
    active_ = false;
    // With no socket, a late CutLocked touches nothing the connection may since have closed.
    socket_ = -1;
  }
  changed_.notify_all();
}

void StatementDeadline::CutNow() {
  std::lock_guard lock(mutex_);
  cutEveryStatement_ = true;
  // Only a statement under way is cut now; otherwise the next Arm cuts its own.
  if (active_) CutLocked();
}

bool StatementDeadline::cut() const {
  std::lock_guard lock(mutex_);
  return cut_;
}

// Called with the lock held, while the statement's socket is still open:
// Disarm takes the lock before the connection can be closed.
void StatementDeadline::CutLocked() {
  if (socket_ >= 0) ShutDown(socket_);
  cut_ = true;
}

void StatementDeadline::Watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    // With no statement armed, or this one already cut, the watcher sleeps until Arm, Disarm or
    // the destructor notifies.
    if (!active_ || cut_) {
      changed_.wait(lock);
      continue;
    }
    const std::uint64_t statement = armed_;
    const auto deadline = deadline_;
    changed_.wait_until(lock, deadline,
                        [&] { return stopping_ || !active_ || armed_ != statement; });
    // The lock was released while waiting, so everything is checked again. The cut happens only if
    // the same statement is still armed and its deadline has really passed.
    if (!stopping_ && active_ && armed_ == statement && !cut_ &&
        std::chrono::steady_clock::now() >= deadline) {
      CutLocked();
    }
  }
}

}  // namespace ombrel::archive
