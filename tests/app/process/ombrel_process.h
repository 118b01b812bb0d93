// SPDX-License-Identifier: GPL-3.0-or-later
// The built ombrel started as a child process, offscreen, from the
// resources folder as its working directory, with its output captured.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ombrel::app {

using namespace std::chrono_literals;

// Start-up on a busy build machine can take a while; a hang still ends.
inline constexpr std::chrono::milliseconds kProcessTimeout = 60s;

class OmbrelProcess {
 public:
  // `environment` entries replace or (with an empty value) remove variables;
  // `executable` is the built ombrel unless a test moved a copy elsewhere.
  OmbrelProcess(const std::vector<std::string>& arguments,
                const std::map<std::string, std::string>& environment = {},
                const std::string& executable = OMBREL_EXECUTABLE);
  ~OmbrelProcess();
  OmbrelProcess(const OmbrelProcess&) = delete;
  OmbrelProcess& operator=(const OmbrelProcess&) = delete;

  bool started() const { return pid_ > 0; }
  bool Running();
  // The exit code, or none when it did not exit in time (it is killed then)
  // or ended by a signal.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout = kProcessTimeout);
  // What it has written to stdout and stderr so far.
  const std::string& Stdout();
  const std::string& Stderr();

 private:
  // Empties the pipes, so a talkative tool never blocks on them.
  void Pump();

  pid_t pid_ = -1;
  int stdout_ = -1;
  int stderr_ = -1;
  std::string stdoutText_;
  std::string stderrText_;
  std::optional<int> status_;
};

// A line-based client of the control channel.
class ControlClient {
 public:
  // Connects to the socket at `path`, waiting for the tool to create it.
  explicit ControlClient(const std::string& path,
                         std::chrono::milliseconds timeout = kProcessTimeout);
  ~ControlClient();
  ControlClient(const ControlClient&) = delete;
  ControlClient& operator=(const ControlClient&) = delete;

  bool connected() const { return fd_ >= 0; }
  // Sends `bytes` as they are; false when the connection is gone.
  bool Send(const std::string& bytes);
  // Sends `bytes` and returns the next answer line, or "<none>" when none
  // comes in time.
  std::string Ask(const std::string& bytes);
  std::string ReadLine(std::chrono::milliseconds timeout = kProcessTimeout);

 private:
  int fd_ = -1;
  std::string received_;
};

}  // namespace ombrel::app
