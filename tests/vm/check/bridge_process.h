// SPDX-License-Identifier: GPL-3.0-or-later
// ombrel-uhid as a child process, driven through its command protocol: the
// check waits for each "ok" so it knows the device went silent, left or came
// back before it measures anything.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace ombrel::vmcheck {

class BridgeProcess {
 public:
  BridgeProcess() = default;
  ~BridgeProcess();
  BridgeProcess(const BridgeProcess&) = delete;
  BridgeProcess& operator=(const BridgeProcess&) = delete;

  // Starts `program` with `arguments` and waits for its "ready" line.
  // False with `error` set when it does not start or never gets ready.
  bool Start(const std::string& program, const std::vector<std::string>& arguments,
             std::chrono::milliseconds readyWithin, std::string& error);

  // Sends `command` and waits for its answer; false with the answer, or
  // the reason none came, in `error`.
  bool Send(const std::string& command, std::chrono::milliseconds within, std::string& error);

  // Sends "quit" and waits for the exit; the exit status, or nothing when
  // the process had to be killed.
  std::optional<int> Quit(std::chrono::milliseconds within);

 private:
  std::optional<std::string> ReadLine(std::chrono::steady_clock::time_point deadline);
  std::optional<int> WaitForExit(std::chrono::steady_clock::time_point deadline);

  pid_t pid_ = -1;
  int commandFd_ = -1;  // the child's standard input
  int answerFd_ = -1;   // the child's standard output
  std::string received_;
};

}  // namespace ombrel::vmcheck
