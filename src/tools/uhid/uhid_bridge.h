// SPDX-License-Identifier: GPL-3.0-or-later
// Serves /dev/uhid on a thread of its own: the kernel holds each GET or SET
// request until its reply comes, so the replies must not wait behind the
// commands that arrive on the caller's thread. The firmware is touched by the
// serving thread only, from Start to Stop.
#pragma once

#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "device/virtual/virtual_ombrel.h"
#include "tools/uhid/bridge_command.h"
#include "tools/uhid/kernel_event_handler.h"

namespace ombrel::uhid {

struct BridgeResult {
  bool ok = false;
  std::string message;  // why it failed; empty on success
};

class UhidBridge {
 public:
  // `uhidFd` is /dev/uhid, or a stand-in with the same message boundaries;
  // it stays the caller's to close after Stop. `serial` becomes the
  // device's uniq, which hidraw gives as its serial number; empty: none.
  UhidBridge(int uhidFd, device::VirtualOmbrel& firmware, std::string product,
             std::string serial = {});
  ~UhidBridge();
  UhidBridge(const UhidBridge&) = delete;
  UhidBridge& operator=(const UhidBridge&) = delete;

  // Starts serving and plugs the device in, answering requests or not.
  BridgeResult Start(bool silent);

  // Carries the command out on the serving thread and returns once it took
  // effect. Quit unplugs the device and ends the serving.
  BridgeResult Execute(BridgeCommand command);

  // Quit, if still serving, and wait for the thread.
  void Stop();

 private:
  struct PendingCommand {
    BridgeCommand command;
    std::promise<BridgeResult> done;
  };

  void Serve();
  void RunCommands();
  BridgeResult Carry(BridgeCommand command);
  void AnswerKernel();
  void SendDueRecords();
  bool WriteEvent(const uhid_event& event);
  void Wake() const;
  void FailWaitingCommands(const std::string& why);

  const int uhidFd_;
  const int wakeFd_;
  device::VirtualOmbrel& firmware_;
  KernelEventHandler handler_;
  const std::string product_;
  const std::string serial_;
  bool plugged_ = false;
  bool serving_ = false;  // the serving thread's loop runs while set

  std::mutex mutex_;
  std::deque<PendingCommand> commands_;
  bool accepting_ = false;  // commands are taken: the serving thread runs
  std::thread thread_;
};

}  // namespace ombrel::uhid
