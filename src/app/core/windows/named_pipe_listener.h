// SPDX-License-Identifier: GPL-3.0-or-later
// The control channel's listening end on Windows: a named pipe
// (\\.\pipe\NAME) only the user running the tool may open. Its security
// descriptor admits that user's SID alone (no inherited entries), remote
// clients are rejected, and the first instance is created exclusively, so
// another program cannot take the name first and listen in. Every call
// returns at once (the pipes are in no-wait mode), as the UNIX socket does.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/core/control_endpoint.h"

namespace ombrel::app {

// One client's connection: bytes in and out, never waiting.
class NamedPipeConnection final : public ControlConnection {
 public:
  explicit NamedPipeConnection(void* pipe) : pipe_(pipe) {}
  ~NamedPipeConnection() override;
  NamedPipeConnection(const NamedPipeConnection&) = delete;
  NamedPipeConnection& operator=(const NamedPipeConnection&) = delete;

  bool Receive(std::string* bytes) override;
  long long Send(std::string_view bytes) override;

 private:
  void* pipe_;
};

class NamedPipeListener {
 public:
  // `name` must be a local pipe name, "\\.\pipe\..." (UTF-8). Null with
  // `error` set when it is malformed, in use by another program or instance,
  // or the pipe cannot be made.
  static std::unique_ptr<NamedPipeListener> Listen(const std::string& name, std::string* error);
  ~NamedPipeListener();
  NamedPipeListener(const NamedPipeListener&) = delete;
  NamedPipeListener& operator=(const NamedPipeListener&) = delete;

  const std::string& name() const { return name_; }

  // The client that connected since the last call, or null when none
  // waits (or the next instance could not be made: `failed` says so).
  std::unique_ptr<NamedPipeConnection> Accept(bool* failed = nullptr);

 private:
  NamedPipeListener(std::string name, std::wstring wideName, void* waiting, void* security)
      : name_(std::move(name)), wideName_(std::move(wideName)), waiting_(waiting),
        security_(security) {}

  std::string name_;
  std::wstring wideName_;
  void* waiting_;   // the instance a client connects to next
  void* security_;  // the security descriptor every instance is made with
};

// The security descriptor's text form for `userSid` ("S-1-5-21-..."): full
// access for that user, nobody else, nothing inherited.
std::string OwnerOnlyPipeSddl(std::string_view userSid);

}  // namespace ombrel::app
