// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/linux/udev_event_pump.h"

#include <chrono>

namespace ombrel::app {

UdevEventPump::UdevEventPump(link::UdevDeviceMonitor& monitor) : monitor_(monitor) {
  // A negative descriptor means there is no event socket; then only the poll timer, if the monitor
  // needs one, feeds it.
  if (const int fd = monitor_.FileDescriptor(); fd >= 0) {
    notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this,
            [this] { monitor_.ProcessPending(); });
  }
  // Polling is added alongside the socket notifier, not instead of it, whenever the monitor asks
  // for it.
  if (monitor_.NeedsPolling()) {
    connect(&pollTimer_, &QTimer::timeout, this, [this] { monitor_.Poll(); });
    pollTimer_.start(link::UdevDeviceMonitor::kPollInterval);
  }
}

}  // namespace ombrel::app
