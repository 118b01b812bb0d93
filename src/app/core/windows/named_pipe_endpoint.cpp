// SPDX-License-Identifier: GPL-3.0-or-later
// The control channel's endpoint on Windows: the named pipe, polled (it
// has no descriptor an event loop could watch).
#include "app/core/control_endpoint.h"
#include "app/core/windows/named_pipe_listener.h"

namespace ombrel::app {
namespace {

class NamedPipeEndpoint final : public ControlEndpoint {
 public:
  explicit NamedPipeEndpoint(std::unique_ptr<NamedPipeListener> listener)
      : listener_(std::move(listener)) {}

  std::unique_ptr<ControlConnection> Accept(bool* failed) override {
    return listener_->Accept(failed);
  }

 private:
  std::unique_ptr<NamedPipeListener> listener_;
};

}  // namespace

std::unique_ptr<ControlEndpoint> ListenForControl(const std::string& address, std::string* error) {
  std::unique_ptr<NamedPipeListener> listener = NamedPipeListener::Listen(address, error);
  if (!listener) return nullptr;
  return std::make_unique<NamedPipeEndpoint>(std::move(listener));
}

}  // namespace ombrel::app
