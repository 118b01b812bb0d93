// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds the udev monitor from the Qt event loop: its event socket through a
// socket notifier, and its periodic scan from a timer when it needs one.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>

#include "link/udev/udev_device_monitor.h"

namespace ombrel::app {

class UdevEventPump : public QObject {
  Q_OBJECT

 public:
  explicit UdevEventPump(link::UdevDeviceMonitor& monitor);

 private:
  link::UdevDeviceMonitor& monitor_;
  std::unique_ptr<QSocketNotifier> notifier_;
  QTimer pollTimer_;
};

}  // namespace ombrel::app
