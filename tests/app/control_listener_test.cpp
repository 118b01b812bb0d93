// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/control_listener.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <string>
#include <utility>
#include <vector>

namespace {

// The seam of the lock-file race: the listener's flock, through this
// definition, may first replace the lock file as a concurrent start would.
std::string g_replaceAtFlock;
bool g_replaced = false;

void ReplaceLockFileAtNextFlock(const std::string& lockPath) {
  g_replaceAtFlock = lockPath;
  g_replaced = false;
}

bool LockFileWasReplaced() { return g_replaced; }

}  // namespace

extern "C" int flock(int fd, int operation) {
  using Flock = int (*)(int, int);
  static const auto real = reinterpret_cast<Flock>(dlsym(RTLD_NEXT, "flock"));
  if (!g_replaceAtFlock.empty()) {
    const std::string path = std::exchange(g_replaceAtFlock, std::string());
    unlink(path.c_str());
    const int fresh = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fresh >= 0) close(fresh);
    g_replaced = fresh >= 0;
  }
  return real(fd, operation);
}

namespace ombrel::app {
namespace {

constexpr uid_t kNobody = 65534;

class ControlListenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ombrel-listener-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
    path_ = directory_ + "/control";
  }
  void TearDown() override {
    unlink(path_.c_str());
    unlink(LockPath().c_str());
    rmdir(directory_.c_str());
  }

  std::string LockPath() const { return path_ + ".lock"; }

  // A socket bound at the path, listening with `backlog`, or not listening
  // at all (what a tool that died leaves behind once its descriptor is gone).
  int BindForeignSocket(int backlog) const {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path_.c_str());
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    if (backlog >= 0) {
      EXPECT_EQ(listen(fd, backlog), 0);
    }
    return fd;
  }

  std::unique_ptr<ControlListener> Listen() {
    std::string error;
    auto listener = ControlListener::Listen(path_, &error);
    EXPECT_TRUE(listener) << error;
    return listener;
  }

  // A client socket connected to the path, or -1.
  int ConnectClient() const {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path_.c_str());
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      close(fd);
      return -1;
    }
    return fd;
  }

  mode_t FileMode() const {
    struct stat info {};
    EXPECT_EQ(lstat(path_.c_str(), &info), 0);
    return info.st_mode;
  }

  std::string directory_;
  std::string path_;
};

TEST_F(ControlListenerTest, CreatesAnOwnerOnlySocketWhateverTheUmask) {
  const mode_t previous = umask(0);
  auto listener = Listen();
  umask(previous);
  ASSERT_TRUE(listener);
  EXPECT_TRUE(S_ISSOCK(FileMode()));
  EXPECT_EQ(FileMode() & 07777, 0600u);
}

TEST_F(ControlListenerTest, AcceptsTheSameUserAndSaysWhenNothingWaits) {
  auto listener = Listen();
  ASSERT_TRUE(listener);
  EXPECT_EQ(listener->Accept().outcome, AcceptOutcome::NothingPending);
  const int client = ConnectClient();
  ASSERT_GE(client, 0);
  const auto accepted = listener->Accept();
  EXPECT_EQ(accepted.outcome, AcceptOutcome::Accepted);
  ASSERT_GE(accepted.fd, 0);
  EXPECT_TRUE(PeerIsSameUser(accepted.fd));
  // Served without blocking: an empty connection must not hang the tool.
  char byte = 0;
  EXPECT_EQ(read(accepted.fd, &byte, 1), -1);
  EXPECT_EQ(errno, EAGAIN);
  close(accepted.fd);
  close(client);
}

// The file mode is the first barrier; this checks the second one holds even
// when the first is gone.
TEST_F(ControlListenerTest, RefusesAnotherUserEvenWhenTheFileLetsThemIn) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to connect as another user";
  auto listener = Listen();
  ASSERT_TRUE(listener);
  ASSERT_EQ(chmod(directory_.c_str(), 0755), 0);
  ASSERT_EQ(chmod(path_.c_str(), 0666), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    const int fd = ConnectClient();
    if (fd < 0) _exit(3);
    // A connection wrongly kept open must fail the test, not hang it.
    const timeval limit{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    char byte = 0;
    // The tool closes a refused connection: the read sees the end at once.
    _exit(read(fd, &byte, 1) == 0 ? 0 : 4);
  }
  AcceptResult result;
  for (int attempt = 0; attempt < 500 && result.outcome == AcceptOutcome::NothingPending;
       ++attempt) {
    result = listener->Accept();
    if (result.outcome == AcceptOutcome::NothingPending) usleep(10'000);
  }
  EXPECT_EQ(result.outcome, AcceptOutcome::Refused);
  if (result.fd >= 0) close(result.fd);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(ControlListenerTest, ReplacesAStaleSocketOfAToolThatDied) {
  {
    auto first = Listen();
    ASSERT_TRUE(first);
    // A tool that was killed leaves its socket file behind.
    ASSERT_EQ(link(path_.c_str(), (path_ + ".kept").c_str()), 0);
  }
  ASSERT_EQ(rename((path_ + ".kept").c_str(), path_.c_str()), 0);
  auto second = Listen();
  ASSERT_TRUE(second);
  const int client = ConnectClient();
  EXPECT_GE(client, 0);
  EXPECT_EQ(second->Accept().outcome, AcceptOutcome::Accepted);
  close(client);
}

TEST_F(ControlListenerTest, LeavesALiveSocketAndOtherFilesAlone) {
  auto first = Listen();
  ASSERT_TRUE(first);
  std::string error;
  EXPECT_FALSE(ControlListener::Listen(path_, &error));
  EXPECT_NE(error.find("in use"), std::string::npos) << error;
  EXPECT_GE(ConnectClient(), 0) << "the first listener lost its socket";
  first.reset();

  { std::ofstream(path_) << "notes"; }
  EXPECT_FALSE(ControlListener::Listen(path_, &error));
  EXPECT_NE(error.find("not a socket"), std::string::npos) << error;
  std::string kept;
  std::getline(std::ifstream(path_), kept);
  EXPECT_EQ(kept, "notes");
}

TEST_F(ControlListenerTest, RemovesItsSocketFileButNotOneThatReplacedIt) {
  Listen().reset();
  struct stat info {};
  EXPECT_NE(lstat(path_.c_str(), &info), 0);
  EXPECT_NE(lstat(LockPath().c_str(), &info), 0) << "the lock file outlived the listener";

  auto replaced = Listen();
  ASSERT_TRUE(replaced);
  ASSERT_EQ(unlink(path_.c_str()), 0);
  const int newer = BindForeignSocket(1);
  replaced.reset();
  EXPECT_EQ(lstat(path_.c_str(), &info), 0) << "the older listener removed the newer socket";
  close(newer);
}

// A listener whose backlog is full keeps a blocking connect() waiting for
// ever; the probe must not wait, and a socket that does not answer at once
// is somebody's all the same.
TEST_F(ControlListenerTest, ASocketWithAFullBacklogIsInUseAndStartUpDoesNotWait) {
  int busy = BindForeignSocket(0);
  std::vector<int> waiting;
  for (int filled = 0; filled < 64; ++filled) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path_.c_str());
    const int connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    waiting.push_back(fd);
    if (connected != 0 && errno == EAGAIN) break;
  }
  auto attempt = std::async(std::launch::async, [this] {
    std::string error;
    const bool listening = ControlListener::Listen(path_, &error) != nullptr;
    return std::pair{listening, error};
  });
  if (attempt.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    ADD_FAILURE() << "the probe waited on a full backlog";
    close(busy);  // lets the blocked probe go, so the test can end
    busy = -1;
  }
  const auto [listening, error] = attempt.get();
  EXPECT_FALSE(listening);
  EXPECT_NE(error.find("in use"), std::string::npos) << error;
  struct stat info {};
  EXPECT_EQ(lstat(path_.c_str(), &info), 0) << "the busy socket was removed";
  for (const int fd : waiting) close(fd);
  if (busy >= 0) close(busy);
}

TEST_F(ControlListenerTest, LeavesAnotherUsersStaleSocketAlone) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
  close(BindForeignSocket(-1));
  ASSERT_EQ(lchown(path_.c_str(), kNobody, kNobody), 0);
  std::string error;
  EXPECT_FALSE(ControlListener::Listen(path_, &error));
  EXPECT_NE(error.find("another user"), std::string::npos) << error;
  struct stat info {};
  ASSERT_EQ(lstat(path_.c_str(), &info), 0) << "another user's socket file was removed";
  EXPECT_EQ(info.st_uid, kNobody);
}

// Two tools started at once could both find the path free (or both take
// the other's fresh socket for a stale one); the lock beside it lets one in.
TEST_F(ControlListenerTest, OnlyOneInstanceHoldsThePathAtATime) {
  const int held = open(LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  std::string error;
  EXPECT_FALSE(ControlListener::Listen(path_, &error));
  EXPECT_NE(error.find("in use"), std::string::npos) << error;
  struct stat info {};
  EXPECT_NE(lstat(path_.c_str(), &info), 0) << "a socket was created without the lock";
  close(held);
  unlink(LockPath().c_str());

  auto first = Listen();
  ASSERT_TRUE(first);
  EXPECT_FALSE(ControlListener::Listen(path_, &error));
  EXPECT_NE(error.find("in use"), std::string::npos) << error;
}

TEST_F(ControlListenerTest, RefusesALockFileThatIsALink) {
  ASSERT_EQ(symlink("/etc/passwd", LockPath().c_str()), 0);
  std::string error;
  EXPECT_FALSE(ControlListener::Listen(path_, &error));
  EXPECT_NE(error.find(LockPath()), std::string::npos) << error;
}

TEST_F(ControlListenerTest, RefusesAPathThatDoesNotFitASocketAddress) {
  std::string error;
  EXPECT_FALSE(ControlListener::Listen(directory_ + "/" + std::string(200, 'x'), &error));
  EXPECT_FALSE(error.empty());
}

// sun_path holds 108 bytes on Linux, its NUL included: 107 fit, 108 do not,
// and a path refused leaves nothing behind.
TEST_F(ControlListenerTest, TakesPathsUpToTheSocketAddressesLimitExactly) {
  constexpr std::size_t kLongestPath = 107;
  const auto pathOf = [&](std::size_t bytes) {
    return directory_ + "/" + std::string(bytes - directory_.size() - 1, 'p');
  };
  std::string error;
  const std::string tooLong = pathOf(kLongestPath + 1);
  EXPECT_FALSE(ControlListener::Listen(tooLong, &error));
  EXPECT_NE(error.find("too long"), std::string::npos) << error;
  struct stat info {};
  EXPECT_NE(lstat(tooLong.c_str(), &info), 0);
  EXPECT_NE(lstat((tooLong + ".lock").c_str(), &info), 0);

  path_ = pathOf(kLongestPath);
  ASSERT_EQ(path_.size(), kLongestPath);
  auto listener = Listen();
  ASSERT_TRUE(listener);
  const int client = ConnectClient();
  EXPECT_GE(client, 0);
  if (client >= 0) close(client);
}

// The previous holder ends between this instance's open of the lock file
// and its lock: it removes the file and a newer instance makes another. A
// lock on the removed file guards nothing, so the listener must hold the
// file now at the path.
TEST_F(ControlListenerTest, ALockFileReplacedWhileItIsTakenIsTakenAgain) {
  std::string error;
  ReplaceLockFileAtNextFlock(LockPath());
  auto listener = ControlListener::Listen(path_, &error);
  ASSERT_TRUE(listener) << error;
  EXPECT_TRUE(LockFileWasReplaced());
  const int other = open(LockPath().c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(other, 0);
  EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0) << "the file at the lock path is not held";
  close(other);
}

}  // namespace
}  // namespace ombrel::app
