// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/control_listener.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ombrel::app {
namespace {

constexpr int kListenBacklog = 8;
// Owner read and write only. The umask at bind makes the file so from the
// start; it is checked afterwards rather than changed by name, which a
// chmod would do through whatever stands at the path by then.
constexpr mode_t kSocketFileMode = 0600;
constexpr mode_t kSocketUmask = 0177;
constexpr mode_t kModeBits = 07777;
constexpr char kLockSuffix[] = ".lock";
// A holder that removes the lock file as this one opens it sends us round
// again; two rounds lost that way in a row are not a start-up race any more.
constexpr int kLockAttempts = 3;

std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

bool FillAddress(const std::string& path, sockaddr_un* address) {
  *address = {};
  address->sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address->sun_path) return false;
  std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
  return true;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The lock file beside the socket, held for the listener's life, so two
// tools started at once cannot both find the path free or both take the
// other's fresh socket for a stale one. -1 with `error` set when another
// instance holds it or it cannot be used.
int TakeLock(const std::string& path, std::string* error) {
  const std::string lockPath = path + kLockSuffix;
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    // O_NONBLOCK: a FIFO planted there must not hang the start.
    const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                        kSocketFileMode);
    if (fd < 0) {
      *error = SystemError("cannot open the lock file " + lockPath);
      return -1;
    }
    struct stat opened {};
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != geteuid()) {
      close(fd);
      *error = lockPath + " is not a lock file of this user";
      return -1;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool held = errno == EWOULDBLOCK;
      *error =
          held ? path + " is in use by another instance" : SystemError("cannot lock " + lockPath);
      close(fd);
      return -1;
    }
    // The previous holder removes the file as it ends: a lock on that old
    // file guards nothing, so the path must still lead to what was locked.
    struct stat current {};
    if (lstat(lockPath.c_str(), &current) == 0 && SameFile(current, opened)) return fd;
    close(fd);
  }
  *error = "cannot take the lock file " + lockPath;
  return -1;
}

// True when a socket file at `address` has a listener behind it, or may
// have: only a refusal proves it stale. Never waits: a listener with a full
// backlog answers "would block" at once, and is in use all the same.
bool SomeoneListens(const sockaddr_un& address) {
  const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (probe < 0) return true;
  const bool answered =
      connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  const int reason = errno;
  close(probe);
  return answered || (reason != ECONNREFUSED && reason != ENOENT);
}

// Clears the way for bind: only a stale socket file of this user may be removed.
bool ClearStaleSocket(const std::string& path, const sockaddr_un& address, std::string* error) {
  struct stat existing {};
  if (lstat(path.c_str(), &existing) != 0) {
    if (errno == ENOENT) return true;
    *error = SystemError("cannot inspect " + path);
    return false;
  }
  if (!S_ISSOCK(existing.st_mode)) {
    *error = path + " exists and is not a socket";
    return false;
  }
  if (existing.st_uid != geteuid()) {
    *error = path + " belongs to another user";
    return false;
  }
  if (SomeoneListens(address)) {
    *error = path + " is in use by another program";
    return false;
  }
  if (unlink(path.c_str()) != 0 && errno != ENOENT) {
    *error = SystemError("cannot remove the stale socket " + path);
    return false;
  }
  return true;
}

bool BindPrivately(int fd, const sockaddr_un& address) {
  const mode_t previous = umask(kSocketUmask);
  const int bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  umask(previous);
  return bound == 0;
}

// What bind made: a socket of this user that only this user can open. A
// default ACL on the folder, for one, overrides the umask.
bool IsPrivateSocket(const struct stat& file) {
  return S_ISSOCK(file.st_mode) && file.st_uid == geteuid() &&
         (file.st_mode & kModeBits) == kSocketFileMode;
}

}  // namespace

std::unique_ptr<ControlListener> ControlListener::Listen(const std::string& path,
                                                         std::string* error) {
  sockaddr_un address{};
  if (!FillAddress(path, &address)) {
    *error = "the control socket path is empty or too long";
    return nullptr;
  }
  const int lockFd = TakeLock(path, error);
  if (lockFd < 0) return nullptr;
  const auto giveUp = [&](int fd) {
    if (fd >= 0) close(fd);
    unlink((path + kLockSuffix).c_str());
    close(lockFd);
    return nullptr;
  };
  if (!ClearStaleSocket(path, address, error)) return giveUp(-1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    *error = SystemError("cannot create the control socket");
    return giveUp(-1);
  }
  if (!BindPrivately(fd, address)) {
    *error = SystemError("cannot bind the control socket " + path);
    return giveUp(fd);
  }
  struct stat created {};
  if (lstat(path.c_str(), &created) != 0 || !IsPrivateSocket(created)) {
    *error = path + " is not a socket only this user can open; not serving it";
    // Ours with too wide a mode goes; whatever else stands there now is left alone.
    if (S_ISSOCK(created.st_mode) && created.st_uid == geteuid()) unlink(path.c_str());
    return giveUp(fd);
  }
  if (listen(fd, kListenBacklog) != 0) {
    *error = SystemError("cannot listen on the control socket " + path);
    unlink(path.c_str());
    return giveUp(fd);
  }
  return std::unique_ptr<ControlListener>(
      new ControlListener(fd, lockFd, path, created.st_dev, created.st_ino));
}

ControlListener::~ControlListener() {
  close(fd_);
  // Another instance may have replaced the file since: leave that one alone.
  struct stat current {};
  if (lstat(path_.c_str(), &current) == 0 && current.st_dev == device_ &&
      current.st_ino == inode_) {
    unlink(path_.c_str());
  }
  // Removed while still held, so nobody takes a lock on a file that is going.
  unlink((path_ + kLockSuffix).c_str());
  close(lockFd_);
}

AcceptResult ControlListener::Accept() {
  const int connection = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (connection < 0) {
    const bool nothing =
        errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED;
    return {nothing ? AcceptOutcome::NothingPending : AcceptOutcome::Failed, -1};
  }
  if (!PeerIsSameUser(connection)) {
    close(connection);
    return {AcceptOutcome::Refused, -1};
  }
  return {AcceptOutcome::Accepted, connection};
}

bool PeerIsSameUser(int connectionFd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (getsockopt(connectionFd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer) {
    return false;
  }
  return peer.uid == geteuid();
}

}  // namespace ombrel::app
