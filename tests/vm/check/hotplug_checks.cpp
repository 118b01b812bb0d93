// SPDX-License-Identifier: GPL-3.0-or-later
#include <poll.h>

#include <functional>
#include <thread>
#include <vector>

#include "checks.h"
#include "link/udev/udev_device_monitor.h"
#include "timed_call.h"

namespace ombrel::vmcheck {
namespace {

using link::UdevDeviceMonitor;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// The longest wait for one notice from the monitor.
constexpr milliseconds kNoticeWithin{5000};
// How long one wait for the monitor's socket lasts before the clock is looked at again.
constexpr int kSocketWaitMs = 50;

// One call of the monitor's callback, as recorded by CheckRemovalAndArrival.
struct Notice {
  device::DeviceEvent event;
  std::string deviceName;
};

std::string_view ModeName(UdevDeviceMonitor::Mode mode) {
  switch (mode) {
    case UdevDeviceMonitor::Mode::UdevEvents:
      return "udev daemon events";
    case UdevDeviceMonitor::Mode::KernelEventsAndPolling:
      return "kernel events and polling";
    case UdevDeviceMonitor::Mode::PollingOnly:
      return "polling only";
  }
  // Reached only by a value outside the three modes.
  return "unknown";
}

// Serves the monitor as the application's event loop does (socket when
// readable, a scan every poll interval) until `seen` holds or time is up.
bool WaitForNotice(UdevDeviceMonitor& monitor, const std::function<bool()>& seen) {
  // seen is asked before each round, so a notice already recorded returns at once. With a socket
  // each round waits at most 50 ms for it; without one it sleeps 50 ms.
  const Clock::time_point deadline = Clock::now() + kNoticeWithin;
  Clock::time_point nextScan = Clock::now() + UdevDeviceMonitor::kPollInterval;
  while (!seen()) {
    if (Clock::now() >= deadline) return false;
    if (const int fd = monitor.FileDescriptor(); fd >= 0) {
      pollfd watched{fd, POLLIN, 0};
      if (poll(&watched, 1, kSocketWaitMs) > 0) monitor.ProcessPending();
    } else {
      std::this_thread::sleep_for(milliseconds(kSocketWaitMs));
    }
    // Scans run only in modes that need polling; nextScan moves on by one interval per scan, so
    // after a late round the missed scans follow one per round.
    if (monitor.NeedsPolling() && Clock::now() >= nextScan) {
      monitor.Poll();
      nextScan += UdevDeviceMonitor::kPollInterval;
    }
  }
  return true;
}

// Returns the first notice of the event, or null; the pointer is valid until the vector changes.
const Notice* Find(const std::vector<Notice>& notices, device::DeviceEvent event) {
  for (const Notice& notice : notices) {
    if (notice.event == event) return &notice;
  }
  return nullptr;
}

void CheckRemoval(CheckContext& context, UdevDeviceMonitor& monitor, std::vector<Notice>& notices) {
  // A failed command is logged by Command under this name, and nothing more is checked.
  if (!context.Command("unplug", "removal seen by the udev monitor")) return;
  const auto removedSeen = [&] {
    // Only a complete removal of the exact path the device was opened at counts.
    const Notice* removal = Find(notices, device::DeviceEvent::RemoveComplete);
    return removal != nullptr && removal->deviceName == context.path;
  };
  milliseconds waited{0};
  bool removed = false;
  waited = TimeOf([&] { removed = WaitForNotice(monitor, removedSeen); });
  context.log.Expect(removed, "removal seen by the udev monitor",
                     context.path + " after " + Milliseconds(waited));

  ReportBytes report{device::kReportClockIn};
  device::HidStatus status = device::kHidSuccess;
  // The still-open handle must fail within the read time-out plus slack, 250 ms unless set
  // otherwise.
  const milliseconds took =
      TimeOf([&] { status = context.library->GetInputReport_Control(context.handle, report); });
  context.log.Expect(status != device::kHidSuccess &&
                         took <= milliseconds(device::kReadTimeoutMs) + context.options.slack,
                     "request to the removed device fails",
                     Milliseconds(took) + ", status " + std::to_string(status));
  // The handle is closed and cleared so a later CheckEnumeration can open the device again.
  context.library->Close(context.handle);
  context.handle = nullptr;
  const std::uint32_t count =
      context.library->GetNumHidDevices(device::kOmbrelVendorId, device::kOmbrelProductId);
  context.log.Expect(count == 0, "enumeration after removal", std::to_string(count) + " device(s)");
}

void CheckArrival(CheckContext& context, UdevDeviceMonitor& monitor, std::vector<Notice>& notices) {
  // Cleared so that Find sees only the notices that follow the plug.
  notices.clear();
  if (!context.Command("plug", "arrival seen by the udev monitor")) return;
  bool arrived = false;
  const milliseconds waited = TimeOf([&] {
    arrived = WaitForNotice(monitor,
                            [&] { return Find(notices, device::DeviceEvent::Arrival) != nullptr; });
  });
  // Looked up again for the detail, which shows "nothing" when no arrival came.
  const Notice* arrival = Find(notices, device::DeviceEvent::Arrival);
  if (!context.log.Expect(arrived, "arrival seen by the udev monitor",
                          (arrival ? arrival->deviceName : std::string("nothing")) + " after " +
                              Milliseconds(waited))) {
    return;
  }
  // Kept because CheckEnumeration stores the path it finds in context.path, which is compared with
  // it afterwards.
  const std::string arrivedPath = arrival->deviceName;
  // The second run skips the report size checks, since `when` is not empty.
  const bool found = CheckEnumeration(context, " after arrival");
  context.log.Expect(found && context.path == arrivedPath, "the arrived device is the one listed",
                     context.path);
  if (found)
    ExpectInputReport(context, device::kReportSettingsIn, "input report 0x0b after arrival");
}

}  // namespace

void CheckRemovalAndArrival(CheckContext& context) {
  UdevDeviceMonitor monitor;
  context.log.Note("udev monitor mode: " + std::string(ModeName(monitor.mode())));
  std::vector<Notice> notices;
  // The callback holds notices by reference, so it is replaced with an empty one before notices
  // goes out of scope; removal runs before arrival because each check expects the device as the
  // one before leaves it.
  monitor.Subscribe([&notices](device::DeviceEvent event, const std::string& deviceName) {
    notices.push_back({event, deviceName});
  });
  CheckRemoval(context, monitor, notices);
  CheckArrival(context, monitor, notices);
  monitor.Subscribe({});
}

}  // namespace ombrel::vmcheck
