// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/udev/udev_device_monitor.h"

#include <filesystem>

#include "link/udev/hidraw_uevent.h"
#include "link/udev/udev_handles.h"
#include "link/udev/udev_hidraw.h"

namespace ombrel::link {
namespace {

// The udev daemon's control socket: libudev itself takes its absence to
// mean that no "udev" events will ever come.
constexpr char kUdevControlSocket[] = "/run/udev/control";
constexpr char kUdevEventSource[] = "udev";
constexpr char kKernelEventSource[] = "kernel";

bool UdevDaemonRunning() {
  std::error_code ignored;
  return std::filesystem::exists(kUdevControlSocket, ignored);
}

}  // namespace

struct UdevDeviceMonitor::Udev {
  UdevContext context;
  UdevMonitor monitor;
};

UdevDeviceMonitor::UdevDeviceMonitor() : udev_(std::make_unique<Udev>()) {
  udev_->context.reset(udev_new());
  udev* context = udev_->context.get();
  if (context != nullptr) {
    const bool daemonRunning = UdevDaemonRunning();
    UdevMonitor monitor(udev_monitor_new_from_netlink(
        context, daemonRunning ? kUdevEventSource : kKernelEventSource));
    if (monitor &&
        udev_monitor_filter_add_match_subsystem_devtype(monitor.get(), kHidrawSubsystem, nullptr) >=
            0 &&
        udev_monitor_enable_receiving(monitor.get()) >= 0) {
      udev_->monitor = std::move(monitor);
      mode_ = daemonRunning ? Mode::UdevEvents : Mode::KernelEventsAndPolling;
    }
  }
  snapshot_ = [context] { return ScanOmbrelHidrawNodes(context); };
  // Scanned after the socket listens, so no device falls between the two.
  known_ = snapshot_();
}

UdevDeviceMonitor::UdevDeviceMonitor(SnapshotSource source)
    : mode_(Mode::PollingOnly), snapshot_(std::move(source)) {
  known_ = snapshot_();
}

UdevDeviceMonitor::~UdevDeviceMonitor() = default;

void UdevDeviceMonitor::Subscribe(device::DeviceEventListener listener) {
  listener_ = std::move(listener);
}

int UdevDeviceMonitor::FileDescriptor() const {
  return udev_ && udev_->monitor ? udev_monitor_get_fd(udev_->monitor.get()) : -1;
}

void UdevDeviceMonitor::ProcessPending() {
  if (!udev_ || !udev_->monitor) return;
  // The socket is non-blocking: receiving ends with nullptr once it is drained.
  while (const UdevDevice device{udev_monitor_receive_device(udev_->monitor.get())}) {
    Advance(ApplyHidrawUevent(known_, ToHidrawUevent(device.get())));
  }
}

void UdevDeviceMonitor::Poll() { Advance(snapshot_()); }

void UdevDeviceMonitor::Advance(DeviceSnapshot next) {
  const std::vector<DeviceChange> changes = DiffSnapshots(known_, next);
  // Known before notifying, so a listener that polls again sees no repeat.
  known_ = std::move(next);
  for (const DeviceChange& change : changes) {
    // A copy, so a listener may unsubscribe from inside its own call.
    const device::DeviceEventListener listener = listener_;
    if (listener) listener(change.event, change.deviceName);
  }
}

}  // namespace ombrel::link
