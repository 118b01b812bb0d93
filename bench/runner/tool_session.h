// SPDX-License-Identifier: GPL-3.0-or-later
// The tool started for a stretch of idling: connected and its service
// dialogs opened by its command line, watched and ended through its control
// channel.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runner/bench_options.h"
#include "runner/child_process.h"
#include "runner/control_client.h"

namespace ombrel::bench {

class ToolSession {
 public:
  // Starts `ombrel --simulate --connect --control=<socket> <extra>` and
  // waits until the dialogs with the template IDs `shown` are up and the
  // device is connected. Null with `error` set when that does not happen.
  static std::unique_ptr<ToolSession> Start(const Programs& programs, const std::string& socketName,
                                            const std::vector<std::string>& extra,
                                            const std::vector<int>& shown, std::string* error);

  ChildProcess& process() { return *process_; }
  // Asks the tool to quit and reaps it.
  ProcessEnd Quit();

 private:
  ToolSession(std::unique_ptr<ChildProcess> process, std::unique_ptr<ControlClient> control)
      : process_(std::move(process)), control_(std::move(control)) {}
  bool WaitUntilShownAndConnected(const std::vector<int>& shown);

  std::unique_ptr<ChildProcess> process_;
  std::unique_ptr<ControlClient> control_;
};

}  // namespace ombrel::bench
