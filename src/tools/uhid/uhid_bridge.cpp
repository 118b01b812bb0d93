// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/uhid/uhid_bridge.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>

#include "tools/uhid/ombrel_report_descriptor.h"
#include "tools/uhid/uhid_messages.h"

namespace ombrel::uhid {
namespace {

// While records are queued the thread wakes this often to send the due ones;
// the firmware's shortest record interval is a few milliseconds.
constexpr int kRecordPollMs = 1;
constexpr int kWaitForever = -1;

// Reads errno, so it must be called before any other call can change it.
std::string SystemError(std::string_view what) {
  return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

// The eventfd is non-blocking so the drain in RunCommands never blocks. If it cannot be created,
// wakeFd_ is -1 and Start refuses.
UhidBridge::UhidBridge(int uhidFd, device::VirtualOmbrel& firmware, std::string product,
                       std::string serial)
    : uhidFd_(uhidFd),
      wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      firmware_(firmware),
      handler_(firmware),
      product_(std::move(product)),
      serial_(std::move(serial)) {}

// The thread is stopped before wakeFd_ is closed, since Serve polls it.
UhidBridge::~UhidBridge() {
  Stop();
  if (wakeFd_ >= 0) close(wakeFd_);
}

// accepting_ is claimed under the mutex, so a second Start is refused. Plug then goes through the
// command queue like any command, so the result tells whether the kernel created the device.
BridgeResult UhidBridge::Start(bool silent) {
  if (wakeFd_ < 0) return {false, "cannot create the wake-up event"};
  {
    std::lock_guard lock(mutex_);
    if (accepting_) return {false, "already serving"};
    accepting_ = true;
  }
  handler_.SetSilent(silent);
  // serving_ is set before the thread starts; otherwise Serve's loop could see it false and end at
  // once.
  serving_ = true;
  thread_ = std::thread(&UhidBridge::Serve, this);
  return Execute(BridgeCommand::Plug);
}

// Blocks the caller until the serving thread has run the command and set the future in RunCommands
// or FailWaitingCommands. Called from the serving thread itself, it would wait on itself.
BridgeResult UhidBridge::Execute(BridgeCommand command) {
  std::future<BridgeResult> result;
  {
    std::lock_guard lock(mutex_);
    // Once serving has ended, accepting_ is false, so the caller gets an error at once instead of
    // a future nobody will set.
    if (!accepting_) return {false, "the bridge is not serving"};
    commands_.push_back({command, {}});
    result = commands_.back().done.get_future();
  }
  Wake();
  return result.get();
}

void UhidBridge::Stop() {
  // If the thread already ended, Execute returns an error at once, and join still reaps the
  // thread.
  if (!thread_.joinable()) return;
  Execute(BridgeCommand::Quit);
  thread_.join();
}

void UhidBridge::Wake() const {
  const std::uint64_t one = 1;
  // A full counter still wakes the thread, so a failed write loses nothing.
  [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
}

void UhidBridge::Serve() {
  while (serving_) {
    // The short timeout is used only while records are queued and the device talks; otherwise the
    // thread sleeps until the kernel or a command wakes it.
    const bool recordsWaiting = !handler_.silent() && firmware_.PendingInterruptReports() > 0;
    pollfd watched[] = {{uhidFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    if (poll(watched, std::size(watched), recordsWaiting ? kRecordPollMs : kWaitForever) < 0) {
      if (errno == EINTR) continue;
      std::cerr << SystemError("ombrel-uhid: poll") << '\n';
      break;
    }
    // Commands run before the kernel's event, so a Quit ends the loop without answering further
    // requests.
    if (watched[1].revents & POLLIN) RunCommands();
    if (!serving_) break;
    if (watched[0].revents & POLLIN) AnswerKernel();
    if (watched[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
      std::cerr << "ombrel-uhid: the uhid device closed\n";
      break;
    }
    // This runs on every pass, timeouts included, which is how queued records go out with no event
    // to wake the thread.
    SendDueRecords();
  }
  serving_ = false;
  // Commands queued after the last RunCommands are answered here; with accepting_ cleared, later
  // Execute calls fail at once.
  FailWaitingCommands("the bridge stopped serving");
}

void UhidBridge::RunCommands() {
  std::uint64_t count = 0;
  // Reading the eventfd resets its counter, so one drain covers any number of Wake calls.
  [[maybe_unused]] const ssize_t drained = read(wakeFd_, &count, sizeof count);
  std::deque<PendingCommand> taken;
  {
    std::lock_guard lock(mutex_);
    // The whole queue is taken under the lock and run without it, so Execute callers can queue
    // more meanwhile.
    taken.swap(commands_);
  }
  for (PendingCommand& pending : taken) {
    // Commands after a quit find the device gone and the thread ending.
    pending.done.set_value(serving_ ? Carry(pending.command)
                                    : BridgeResult{false, "the bridge stopped serving"});
  }
}

// Runs only on the serving thread, and plugged_ is touched only there, so it needs no lock.
BridgeResult UhidBridge::Carry(BridgeCommand command) {
  switch (command) {
    case BridgeCommand::Plug: {
      if (plugged_) return {false, "already plugged"};
      const std::optional<uhid_event> create =
          CreateDeviceEvent(product_, OmbrelReportDescriptor(), serial_);
      if (!create || !WriteEvent(*create)) return {false, SystemError("cannot create the device")};
      plugged_ = true;
      return {true, {}};
    }
    case BridgeCommand::Unplug:
      if (!plugged_) return {false, "not plugged"};
      plugged_ = false;  // the kernel drops the device even when the write fails
      if (!WriteEvent(DestroyDeviceEvent()))
        return {false, SystemError("cannot remove the device")};
      return {true, {}};
    case BridgeCommand::Silent:
      handler_.SetSilent(true);
      return {true, {}};
    case BridgeCommand::Talk:
      handler_.SetSilent(false);
      return {true, {}};
    case BridgeCommand::Quit:
      // Unplug's result is ignored: Quit succeeds and ends the loop either way.
      if (plugged_) Carry(BridgeCommand::Unplug);
      serving_ = false;
      return {true, {}};
  }
  // Reached only for a value outside the enumeration.
  return {false, "unknown command"};
}

void UhidBridge::AnswerKernel() {
  // The event is zeroed, and Handle gets the real length, so a short read is refused rather than
  // read as stale bytes.
  uhid_event event{};
  const ssize_t length = read(uhidFd_, &event, sizeof event);
  if (length <= 0) return;  // interrupted or drained: poll tells again
  if (const std::optional<uhid_event> reply =
          handler_.Handle(event, static_cast<std::size_t>(length))) {
    if (!WriteEvent(*reply)) std::cerr << SystemError("ombrel-uhid: reply lost") << '\n';
  }
}

void UhidBridge::SendDueRecords() {
  if (handler_.silent()) return;  // a hung firmware keeps its queue
  // Every due record is taken, even while unplugged, so the firmware's queue keeps draining, and
  // records are dropped rather than held for a later plug.
  while (const std::optional<device::InterruptReport> report = firmware_.TakeDueInterruptReport()) {
    if (!plugged_) continue;  // an unplugged device's records are lost with it
    const std::optional<uhid_event> input = InputReportEvent(*report);
    if (input && !WriteEvent(*input)) std::cerr << SystemError("ombrel-uhid: record lost") << '\n';
  }
}

bool UhidBridge::WriteEvent(const uhid_event& event) {
  for (;;) {
    const ssize_t written = write(uhidFd_, &event, sizeof event);
    // Only a whole message counts: a partial write returns false with errno set to EIO.
    if (written == static_cast<ssize_t>(sizeof event)) return true;
    if (written < 0 && errno == EINTR) continue;
    if (written >= 0) errno = EIO;  // the kernel takes a message whole or not at all
    return false;
  }
}

// Called once, when Serve's loop ends by any path: a quit, a poll failure or the uhid device
// closing.
void UhidBridge::FailWaitingCommands(const std::string& why) {
  std::deque<PendingCommand> waiting;
  {
    std::lock_guard lock(mutex_);
    accepting_ = false;
    waiting.swap(commands_);
  }
  for (PendingCommand& pending : waiting) pending.done.set_value({false, why});
}

}  // namespace ombrel::uhid
