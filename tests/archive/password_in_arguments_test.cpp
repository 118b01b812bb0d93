// SPDX-License-Identifier: GPL-3.0-or-later
// A password written in the server URL is gone from the process's command
// line (what ps and /proc/PID/cmdline show) while ombrelctl runs.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A loopback port that takes connections and never answers: the tool waits
// there for its connect time-out, long enough to be looked at.
class SilentServer {
 public:
  SilentServer() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        ::listen(socket_, 4) == 0 &&
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
      port_ = ntohs(address.sin_port);
    }
  }
  ~SilentServer() {
    if (socket_ >= 0) ::close(socket_);
  }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  int port() const { return port_; }

 private:
  int socket_ = -1;
  int port_ = 0;
};

std::string CommandLineOf(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(PasswordInArguments, OmbrelctlHidesTheUrlsPasswordFromItsCommandLine) {
  SilentServer server;
  ASSERT_NE(server.port(), 0);
  const std::string secret = "s3cret%2Fpa55";
  const std::string archive = "--archive=postgresql://desk:" + secret +
                              "@127.0.0.1:" + std::to_string(server.port()) +
                              "/ombrel?connect_timeout=20";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::execl(OMBREL_CTL_BINARY, "ombrelctl", archive.c_str(), "history", "list", nullptr);
    ::_exit(127);
  }
  // The arguments are overwritten once read: wait for it, with a bound.
  std::string shown;
  bool ended = false;
  const auto deadline = std::chrono::steady_clock::now() + 15s;
  while (!ended && std::chrono::steady_clock::now() < deadline) {
    // Read while exec replaces the program, the line may show empty for a moment.
    const std::string now = CommandLineOf(child);
    if (!now.empty()) shown = now;
    if (shown.find("desk:*") != std::string::npos) break;
    ended = ::waitpid(child, nullptr, WNOHANG) == child;
    std::this_thread::sleep_for(20ms);
  }
  if (!ended) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  EXPECT_FALSE(ended) << "the tool ended before it was looked at";
  EXPECT_NE(shown.find("history"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("s3cret"), std::string::npos) << shown;
  EXPECT_NE(shown.find("@127.0.0.1"), std::string::npos) << shown;
}

}  // namespace
