// SPDX-License-Identifier: GPL-3.0-or-later
// A client of the tool's control channel: one command line out, one answer
// line back.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace ombrel::bench {

class ControlClient {
 public:
  // Connects to the socket at `path`, waiting for the tool to create it;
  // null when it does not in time.
  static std::unique_ptr<ControlClient> Connect(const std::string& path,
                                                std::chrono::milliseconds timeout);
  ~ControlClient();
  ControlClient(const ControlClient&) = delete;
  ControlClient& operator=(const ControlClient&) = delete;

  // Sends `command` and returns the answer line; nullopt when none comes in time.
  std::optional<std::string> Ask(const std::string& command, std::chrono::milliseconds timeout);

 private:
  explicit ControlClient(int fd) : fd_(fd) {}

  int fd_;
  std::string received_;
};

}  // namespace ombrel::bench
