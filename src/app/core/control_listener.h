// SPDX-License-Identifier: GPL-3.0-or-later
// The listening UNIX socket of the control channel. Only the user running
// the tool may use it: the socket file is created with mode 0600 and every
// connecting peer's uid is checked against ours. A lock file beside it
// (PATH.lock) is held while it listens, so one instance serves a path.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <utility>

namespace ombrel::app {

enum class AcceptOutcome {
  Accepted,        // `fd` is the new connection, non-blocking
  Refused,         // another user's peer; its connection is already closed
  NothingPending,  // no connection waits
  Failed,
};

struct AcceptResult {
  AcceptOutcome outcome = AcceptOutcome::NothingPending;
  int fd = -1;
};

class ControlListener {
 public:
  // Takes the lock, creates the socket file at `path` and listens, without
  // ever waiting on another program. A stale socket file of this user
  // (nobody answers on it) is replaced; anything else at the path, another
  // user's socket, a socket another program still serves or may serve (it
  // does not refuse at once), or a lock another instance holds, is an error.
  // Null with `error` set on failure.
  static std::unique_ptr<ControlListener> Listen(const std::string& path, std::string* error);

  // Closes the socket, removes the socket file if it is still ours, and
  // releases and removes the lock file.
  ~ControlListener();
  ControlListener(const ControlListener&) = delete;
  ControlListener& operator=(const ControlListener&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }

  AcceptResult Accept();

 private:
  ControlListener(int fd, int lockFd, std::string path, dev_t device, ino_t inode)
      : fd_(fd), lockFd_(lockFd), path_(std::move(path)), device_(device), inode_(inode) {}

  int fd_;
  int lockFd_;
  std::string path_;
  dev_t device_;
  ino_t inode_;
};

// Whether the peer on a connected UNIX socket runs as the same user as this
// process, from the kernel's SO_PEERCRED.
bool PeerIsSameUser(int connectionFd);

}  // namespace ombrel::app
