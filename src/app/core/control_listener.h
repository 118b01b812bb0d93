// The listening UNIX socket of the control channel. Only the user running
// the tool may use it: the socket file is created with mode 0600 and every
// connecting peer's uid is checked against ours.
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
  // Creates the socket file at `path` and listens. A stale socket file
  // (nobody answers on it) is replaced; anything else at the path, or a
  // socket another tool still serves, is an error. Null with `error` set on
  // failure.
  static std::unique_ptr<ControlListener> Listen(const std::string& path, std::string* error);

  // Closes the socket and removes the socket file, if it is still ours.
  ~ControlListener();
  ControlListener(const ControlListener&) = delete;
  ControlListener& operator=(const ControlListener&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }

  AcceptResult Accept();

 private:
  ControlListener(int fd, std::string path, dev_t device, ino_t inode)
      : fd_(fd), path_(std::move(path)), device_(device), inode_(inode) {}

  int fd_;
  std::string path_;
  dev_t device_;
  ino_t inode_;
};

// Whether the peer on a connected UNIX socket runs as the same user as this
// process, from the kernel's SO_PEERCRED.
bool PeerIsSameUser(int connectionFd);

}  // namespace ombrel::app
