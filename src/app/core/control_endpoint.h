// SPDX-License-Identifier: GPL-3.0-or-later
// The control channel's transport, whatever the system: a UNIX socket on
// Linux (control_listener.h), a named pipe on Windows (windows/). No call
// ever waits for a client.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ombrel::app {

// One client's connection.
class ControlConnection {
 public:
  virtual ~ControlConnection() = default;
  // Appends what has arrived to `bytes`, a bounded amount a call (the rest
  // waits for the next); false once the client is gone.
  virtual bool Receive(std::string* bytes) = 0;
  // Writes what the transport takes now and returns how much; -1 once the client is gone.
  virtual long long Send(std::string_view bytes) = 0;
  // A descriptor that turns readable when bytes arrive, or -1 when the
  // connection must be polled.
  virtual int WatchFd() const { return -1; }
};

// The listening end.
class ControlEndpoint {
 public:
  virtual ~ControlEndpoint() = default;
  // A client that connected, or null when none waits; `failed` is set when
  // the endpoint itself failed. Clients of another user are turned away here.
  virtual std::unique_ptr<ControlConnection> Accept(bool* failed) = 0;
  // A descriptor that turns readable when a client connects, or -1 when
  // the endpoint must be polled.
  virtual int WatchFd() const { return -1; }
};

// The endpoint for `address`: a socket path on Linux, "\\.\pipe\NAME" on
// Windows. Null with `error` set when it cannot be served.
std::unique_ptr<ControlEndpoint> ListenForControl(const std::string& address, std::string* error);

}  // namespace ombrel::app
