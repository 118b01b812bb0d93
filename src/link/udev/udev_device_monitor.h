// SPDX-License-Identifier: GPL-3.0-or-later
// Arrival and removal of Ombrel hidraw nodes, from libudev. Toolkit-free:
// the application watches FileDescriptor() (a QSocketNotifier) and calls
// ProcessPending() when it is readable, and calls Poll() from a timer of
// kPollInterval when NeedsPolling().
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "device/device_events.h"
#include "link/udev/device_snapshot.h"

namespace ombrel::link {

class UdevDeviceMonitor final : public device::DeviceEventSource {
 public:
  enum class Mode {
    // A udev daemon runs: its events arrive after its rules gave the node
    // its owner and rights, so the device can be opened at once.
    UdevEvents,
    // No udev daemon (containers, minimal systems): libudev would deliver
    // nothing on the "udev" source, so listen to the kernel's own events and
    // also compare periodic scans, because a container's network namespace
    // hides even the kernel's.
    KernelEventsAndPolling,
    // No event socket could be opened: periodic scans only.
    PollingOnly,
  };

  using SnapshotSource = std::function<DeviceSnapshot()>;

  static constexpr std::chrono::milliseconds kPollInterval{1000};

  // Watches the running system, in the mode it allows.
  UdevDeviceMonitor();
  // Polling only, from `source` instead of the system (tests, tools).
  explicit UdevDeviceMonitor(SnapshotSource source);
  ~UdevDeviceMonitor() override;
  UdevDeviceMonitor(const UdevDeviceMonitor&) = delete;
  UdevDeviceMonitor& operator=(const UdevDeviceMonitor&) = delete;

  void Subscribe(device::DeviceEventListener listener) override;

  Mode mode() const { return mode_; }
  // The event socket to watch for reading; -1 when there is none.
  int FileDescriptor() const;
  bool NeedsPolling() const { return mode_ != Mode::UdevEvents; }

  // Reads every waiting event and notifies the listener of our devices'
  // arrivals and removals. Never blocks.
  void ProcessPending();
  // Compares a fresh scan with the known nodes and notifies the differences.
  void Poll();

 private:
  struct Udev;

  void Advance(DeviceSnapshot next);

  std::unique_ptr<Udev> udev_;
  Mode mode_ = Mode::PollingOnly;
  SnapshotSource snapshot_;
  DeviceSnapshot known_;
  device::DeviceEventListener listener_;
};

}  // namespace ombrel::link
