// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/udev/udev_device_monitor.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <string>
#include <utility>
#include <vector>

namespace ombrel::link {
namespace {

using device::DeviceEvent;
using Notice = std::pair<DeviceEvent, std::string>;

// Two Ombrel nodes on different ports, so one can be removed while the other stays.
constexpr char kMonitoredFirstSysfs[] = "/sys/devices/usb1/1-1/1-1:1.0/0003:10C4:AA02.0001/hidraw/hidraw0";
constexpr char kMonitoredSecondSysfs[] = "/sys/devices/usb1/1-2/1-2:1.0/0003:10C4:AA02.0002/hidraw/hidraw1";

// A monitor that polls a scripted system; `present_` is what the next scan finds.
class PollingMonitorTest : public ::testing::Test {
 protected:
  // The scan function reads present_ each time it is called, so a test scripts plugging and
  // unplugging by editing present_ between Poll calls.
  void StartWith(DeviceSnapshot present) {
    present_ = std::move(present);
    // The lambda captures this; monitor_ is declared last, so it is destroyed before present_ and
    // notices_ that it reads and fills.
    monitor_ = std::make_unique<UdevDeviceMonitor>([this] { return present_; });
    monitor_->Subscribe(
        [this](DeviceEvent event, const std::string& name) { notices_.emplace_back(event, name); });
  }

  DeviceSnapshot present_;
  std::vector<Notice> notices_;
  std::unique_ptr<UdevDeviceMonitor> monitor_;
};

// The constructor's first scan is taken as the baseline: a device present at start is not
// announced on the first Poll, but its later removal is.
TEST_F(PollingMonitorTest, DevicesPresentAtStartAreKnownNotAnnounced) {
  StartWith({{"/dev/hidraw0", kMonitoredFirstSysfs}});
  // A monitor built on a scan function works by polling alone and has no descriptor to wait on.
  EXPECT_TRUE(monitor_->NeedsPolling());
  EXPECT_EQ(monitor_->FileDescriptor(), -1);
  monitor_->Poll();
  EXPECT_TRUE(notices_.empty());

  present_.clear();
  monitor_->Poll();
  EXPECT_EQ(notices_, (std::vector<Notice>{{DeviceEvent::RemoveComplete, "/dev/hidraw0"}}));
}

// A second Poll with nothing changed announces nothing more, and removing one of two nodes
// announces only that one.
TEST_F(PollingMonitorTest, EachChangeIsAnnouncedOnce) {
  StartWith({});
  present_ = {{"/dev/hidraw0", kMonitoredFirstSysfs}, {"/dev/hidraw1", kMonitoredSecondSysfs}};
  monitor_->Poll();
  monitor_->Poll();
  present_.erase("/dev/hidraw0");
  monitor_->Poll();
  monitor_->Poll();
  EXPECT_EQ(notices_, (std::vector<Notice>{{DeviceEvent::Arrival, "/dev/hidraw0"},
                                           {DeviceEvent::Arrival, "/dev/hidraw1"},
                                           {DeviceEvent::RemoveComplete, "/dev/hidraw0"}}));
}

// Subscribing an empty function unsubscribes; scans go on updating the known state, so the arrival
// seen meanwhile is not delivered once a listener returns.
TEST_F(PollingMonitorTest, UnsubscribedMonitorStillTracksButStaysSilent) {
  StartWith({});
  monitor_->Subscribe({});
  present_ = {{"/dev/hidraw0", kMonitoredFirstSysfs}};
  monitor_->Poll();
  monitor_->Subscribe(
      [this](DeviceEvent event, const std::string& name) { notices_.emplace_back(event, name); });
  monitor_->Poll();
  EXPECT_TRUE(notices_.empty()) << "the arrival seen while unsubscribed is not replayed";
}

// The listener removes itself on its first call; the second arrival from the same scan must then
// reach nobody, and the monitor must not break when its listener is replaced during the call.
TEST_F(PollingMonitorTest, ListenerMayUnsubscribeDuringItsCall) {
  StartWith({});
  monitor_->Subscribe([this](DeviceEvent event, const std::string& name) {
    notices_.emplace_back(event, name);
    monitor_->Subscribe({});
  });
  present_ = {{"/dev/hidraw0", kMonitoredFirstSysfs}, {"/dev/hidraw1", kMonitoredSecondSysfs}};
  monitor_->Poll();
  EXPECT_EQ(notices_, (std::vector<Notice>{{DeviceEvent::Arrival, "/dev/hidraw0"}}));
}

// The monitor on this machine: whatever mode it picks, it must not block
// or announce anything while nothing is plugged in or out.
TEST(SystemMonitor, StartsInAConsistentModeAndStaysQuiet) {
  // The real system monitor: its mode depends on the machine, and each mode fixes what
  // NeedsPolling and FileDescriptor must report.
  UdevDeviceMonitor monitor;
  std::vector<Notice> notices;
  monitor.Subscribe(
      [&](DeviceEvent event, const std::string& name) { notices.emplace_back(event, name); });
  const int fd = monitor.FileDescriptor();
  switch (monitor.mode()) {
    case UdevDeviceMonitor::Mode::UdevEvents:
      EXPECT_FALSE(monitor.NeedsPolling());
      EXPECT_GE(fd, 0);
      break;
    // Kernel events give a descriptor, yet this mode still needs Poll calls as well.
    case UdevDeviceMonitor::Mode::KernelEventsAndPolling:
      EXPECT_TRUE(monitor.NeedsPolling());
      EXPECT_GE(fd, 0);
      break;
    case UdevDeviceMonitor::Mode::PollingOnly:
      EXPECT_TRUE(monitor.NeedsPolling());
      EXPECT_EQ(fd, -1);
      break;
  }
  // A descriptor handed out for waiting must be non-blocking, so ProcessPending returns at once
  // when nothing is queued.
  if (fd >= 0) {
    EXPECT_NE(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0) << "ProcessPending must not block";
  }
  // With nothing plugged in or out, neither path may announce; devices already present count as
  // the baseline.
  monitor.ProcessPending();
  monitor.Poll();
  EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace ombrel::link
