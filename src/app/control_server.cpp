// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/control_server.h"

#include <algorithm>
#include <vector>

namespace ombrel::app {
namespace {

// How soon unsent answers are tried again, and a descriptor-less transport asked.
constexpr std::chrono::milliseconds kBusyInterval{10};

}  // namespace

ControlServer::ControlServer(std::unique_ptr<ControlEndpoint> endpoint, LineHandler handler,
                             std::chrono::milliseconds idleTimeout)
    : sessions_(std::move(endpoint), std::move(handler), idleTimeout),
      polled_(sessions_.WatchFds().empty()) {
  connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
  Watch();
}

ControlServer::~ControlServer() {
  // The notifiers go before the descriptors they watch.
  notifiers_.clear();
  retired_.clear();
}

void ControlServer::Poll() {
  ++depth_;
  sessions_.Poll();
  --depth_;
  Watch();
}

void ControlServer::Watch() {
  const std::vector<ControlSessions::WatchedFd> wanted = sessions_.WatchFds();
  const auto isWanted = [&wanted](int fd) {
    return std::any_of(wanted.begin(), wanted.end(), [fd](const auto& w) { return w.fd == fd; });
  };
  for (auto it = notifiers_.begin(); it != notifiers_.end();) {
    if (isWanted(it->first)) {
      ++it;
      continue;
    }
    it->second->setEnabled(false);
    retired_.push_back(std::move(it->second));
    it = notifiers_.erase(it);
  }
  if (depth_ == 0) {
    // The one delivering the current signal goes once that is over.
    for (auto& notifier : retired_) notifier.release()->deleteLater();
    retired_.clear();
  }
  for (const ControlSessions::WatchedFd& watched : wanted) {
    auto& notifier = notifiers_[watched.fd];
    if (!notifier) {
      notifier = std::make_unique<QSocketNotifier>(watched.fd, QSocketNotifier::Read);
      connect(notifier.get(), &QSocketNotifier::activated, this, [this] { Poll(); });
    }
    notifier->setEnabled(!watched.paused);
  }

  std::chrono::milliseconds interval{0};
  if (polled_ || sessions_.HasUnsentAnswers()) {
    interval = kBusyInterval;
  } else if (const auto untilIdle = sessions_.UntilIdleDeadline()) {
    // One wake-up when the first silent client falls due, not a periodic look.
    interval = std::max(*untilIdle, std::chrono::milliseconds{1});
  }
  if (interval.count() == 0) {
    timer_.stop();
  } else if (!timer_.isActive() || timer_.intervalAsDuration() != interval) {
    timer_.start(interval);
  }
}

}  // namespace ombrel::app
