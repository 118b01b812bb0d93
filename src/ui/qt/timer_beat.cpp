// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/timer_beat.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace ombrel::ui::qt {
namespace {

// Every timer ever started in step; the deleted ones drop out as they go.
std::vector<QPointer<QTimer>>& TimersInStep() {
  static std::vector<QPointer<QTimer>> timers;
  return timers;
}

}  // namespace

void StartInStep(QTimer& timer, int periodMs) {
  auto& timers = TimersInStep();
  std::erase_if(timers, [](const QPointer<QTimer>& held) { return held.isNull(); });
  if (std::none_of(timers.begin(), timers.end(),
                   [&timer](const QPointer<QTimer>& held) { return held == &timer; })) {
    timers.emplace_back(&timer);
  }
  // All registered within microseconds: the event loop fires them in one pass,
  // and a pass that runs late moves them on together.
  for (const QPointer<QTimer>& held : timers) {
    if (held != &timer && held->isActive() && held->interval() == periodMs) held->start(periodMs);
  }
  timer.start(periodMs);
}

}  // namespace ombrel::ui::qt
