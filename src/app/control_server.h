// SPDX-License-Identifier: GPL-3.0-or-later
// The control channel on the Qt event loop: ControlSessions does the
// serving; this wakes it when a watched descriptor turns readable, and
// on a short timer while answers wait, for silent clients' time-outs, and
// for transports without descriptors (the named pipe on Windows).
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "app/core/control_endpoint.h"
#include "app/core/control_sessions.h"

namespace ombrel::app {

class ControlServer : public QObject {
  Q_OBJECT

 public:
  using LineHandler = ControlSessions::LineHandler;

  ControlServer(std::unique_ptr<ControlEndpoint> endpoint, LineHandler handler,
                std::chrono::milliseconds idleTimeout = ControlIdleTimeout());
  ~ControlServer() override;

 private:
  void Poll();
  // One notifier per descriptor the sessions want watched, none for the rest.
  void Watch();

  ControlSessions sessions_;
  const bool polled_;  // the transport has no descriptors to watch
  std::map<int, std::unique_ptr<QSocketNotifier>> notifiers_;
  // Notifiers of gone clients, disabled; deleted only once no Poll is on the
  // stack, as one of them may be delivering the signal that started it.
  std::vector<std::unique_ptr<QSocketNotifier>> retired_;
  int depth_ = 0;  // Polls on the stack (a command's message box nests them)
  QTimer timer_;
};

}  // namespace ombrel::app
