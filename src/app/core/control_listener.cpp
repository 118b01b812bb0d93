#include "app/core/control_listener.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ombrel::app {
namespace {

constexpr int kListenBacklog = 8;
// Owner read and write only; the umask below keeps any wider mode from
// existing even for a moment.
constexpr mode_t kSocketFileMode = 0600;
constexpr mode_t kSocketUmask = 0177;

std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

bool FillAddress(const std::string& path, sockaddr_un* address) {
  *address = {};
  address->sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address->sun_path) return false;
  std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
  return true;
}

// True when a socket file at `address` has a live listener behind it.
bool SomeoneListens(const sockaddr_un& address) {
  const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (probe < 0) return false;
  const bool answered =
      connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return answered;
}

// Clears the way for bind: only a stale socket file may be removed.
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
  if (SomeoneListens(address)) {
    *error = path + " is in use by another program";
    return false;
  }
  if (unlink(path.c_str()) != 0) {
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

}  // namespace

std::unique_ptr<ControlListener> ControlListener::Listen(const std::string& path,
                                                         std::string* error) {
  sockaddr_un address{};
  if (!FillAddress(path, &address)) {
    *error = "the control socket path is empty or too long";
    return nullptr;
  }
  if (!ClearStaleSocket(path, address, error)) return nullptr;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    *error = SystemError("cannot create the control socket");
    return nullptr;
  }
  struct stat created {};
  if (!BindPrivately(fd, address)) {
    *error = SystemError("cannot bind the control socket " + path);
  } else if (chmod(path.c_str(), kSocketFileMode) != 0 || lstat(path.c_str(), &created) != 0) {
    *error = SystemError("cannot secure the control socket " + path);
    unlink(path.c_str());
  } else if (listen(fd, kListenBacklog) != 0) {
    *error = SystemError("cannot listen on the control socket " + path);
    unlink(path.c_str());
  } else {
    return std::unique_ptr<ControlListener>(
        new ControlListener(fd, path, created.st_dev, created.st_ino));
  }
  close(fd);
  return nullptr;
}

ControlListener::~ControlListener() {
  close(fd_);
  // Another instance may have replaced the file since: leave that one alone.
  struct stat current {};
  if (lstat(path_.c_str(), &current) == 0 && current.st_dev == device_ &&
      current.st_ino == inode_) {
    unlink(path_.c_str());
  }
}

AcceptResult ControlListener::Accept() {
  const int connection = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (connection < 0) {
    const bool nothing = errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ||
                         errno == ECONNABORTED;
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
  if (getsockopt(connectionFd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
      size != sizeof peer) {
    return false;
  }
  return peer.uid == geteuid();
}

}  // namespace ombrel::app
