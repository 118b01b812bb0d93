// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/tick_scheduler.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QTimerEvent>
#include <algorithm>

#include "ui/dialog.h"
#include "ui/qt/qt_dialog_window.h"

namespace ombrel::ui::qt {
namespace {

// The longest sleep, in ticks, even when no tick will work: a wake-up then
// delivers at most this many at once.
constexpr std::int64_t kLongestSleepTicks = 100;
// Further behind than this (the process was stopped), a clock moves on to
// now, as a periodic timer that fires late does, instead of a long burst.
constexpr std::int64_t kFarBehindTicks = 1000;

QPointer<TickScheduler>& CurrentScheduler() {
  static QPointer<TickScheduler> scheduler;
  return scheduler;
}

// Events that the event loop dispatches and that may lead into a dialog:
// input, device notices and the control channel (sockets, queued calls),
// other timers.
bool MayReachDialog(QEvent::Type type) {
  switch (type) {
    case QEvent::Timer:
    case QEvent::SockAct:
    case QEvent::SockClose:
    case QEvent::MetaCall:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Close:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
      return true;
    default:
      return false;
  }
}

}  // namespace

TickScheduler& TickScheduler::Instance() {
  QPointer<TickScheduler>& scheduler = CurrentScheduler();
  if (scheduler.isNull()) scheduler = new TickScheduler(QCoreApplication::instance());
  return *scheduler;
}

TickScheduler* TickScheduler::Existing() { return CurrentScheduler().data(); }

TickScheduler::TickScheduler(QObject* parent) : QObject(parent) {
  if (parent != nullptr) parent->installEventFilter(this);
  // Before the loop sleeps: the handlers of what it just did may have set work.
  if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TickScheduler::Arm);
  }
}

void TickScheduler::Start(QtDialogWindow& window, int timerId, int periodMs) {
  const Clock::time_point now = Clock::now();
  const Clock::duration period = std::chrono::milliseconds(periodMs);
  for (TickClock& clock : clocks_) {
    if (clock.window.isNull() || clock.period != period) continue;
    // Restarted now, still owed the ticks that fell due before.
    const std::int64_t owed = std::max<std::int64_t>(0, (now - clock.origin) / period - clock.delivered);
    clock.origin = now;
    clock.delivered = -owed;
  }
  TickClock* clock = Find(window, timerId);
  if (clock == nullptr) {
    clocks_.push_back(TickClock{&window, timerId, period, now, 0});
  } else {
    *clock = TickClock{&window, timerId, period, now, 0};
  }
  Arm();
}

void TickScheduler::Stop(const QtDialogWindow& window, int timerId) {
  std::erase_if(clocks_, [&](const TickClock& clock) {
    return clock.window == &window && clock.timerId == timerId;
  });
}

void TickScheduler::StopAll(const QtDialogWindow& window) {
  std::erase_if(clocks_, [&](const TickClock& clock) { return clock.window == &window; });
}

std::int64_t TickScheduler::TicksDelivered(const QtDialogWindow& window, int timerId) const {
  for (const TickClock& clock : clocks_) {
    if (clock.window == &window && clock.timerId == timerId) return clock.delivered;
  }
  return -1;
}

TickScheduler::TickClock* TickScheduler::Find(const QtDialogWindow& window, int timerId) {
  for (TickClock& clock : clocks_) {
    if (clock.window == &window && clock.timerId == timerId) return &clock;
  }
  return nullptr;
}

void TickScheduler::CatchUp() {
  if (catchingUp_ || heldForModalEnd_) return;
  catchingUp_ = true;
  const Clock::time_point now = Clock::now();
  MoveOnFarBehind(now);
  for (;;) {
    // The earliest tick due; on equal times the clock started first.
    std::size_t next = clocks_.size();
    for (std::size_t index = 0; index < clocks_.size(); ++index) {
      const TickClock& clock = clocks_[index];
      if (clock.window.isNull() || clock.window->IsDetached()) continue;
      const Clock::time_point due = clock.DueTime(clock.delivered + 1);
      if (due > now) continue;
      if (next == clocks_.size() || due < clocks_[next].DueTime(clocks_[next].delivered + 1)) {
        next = index;
      }
    }
    if (next == clocks_.size()) break;
    // The tick may start or stop timers and destroy windows: hold nothing.
    ++clocks_[next].delivered;
    const QPointer<QtDialogWindow> window = clocks_[next].window;
    window->DeliverTick(clocks_[next].timerId);
    if (heldForModalEnd_) break;
  }
  std::erase_if(clocks_, [](const TickClock& clock) { return clock.window.isNull(); });
  // Held ticks are still owed: they come at once when the run has returned.
  if (!heldForModalEnd_) SkipTicksMissedWhileBusy(Clock::now());
  catchingUp_ = false;
  Arm();
}

void TickScheduler::HoldUntilModalRunReturns() { heldForModalEnd_ = true; }

void TickScheduler::ResumeAfterModalRun() {
  if (!heldForModalEnd_) return;
  heldForModalEnd_ = false;
  Arm();
}

void TickScheduler::SkipTicksMissedWhileBusy(Clock::time_point end) {
  // Everything due at the start was delivered: more than one tick owed now
  // fell due while the ticks ran, and a late timer fires once for those.
  for (TickClock& clock : clocks_) {
    const std::int64_t behind = (end - clock.origin) / clock.period - clock.delivered;
    if (behind > 1) clock.origin += (behind - 1) * clock.period;
  }
}

void TickScheduler::MoveOnFarBehind(Clock::time_point now) {
  for (TickClock& clock : clocks_) {
    const std::int64_t behind = (now - clock.origin) / clock.period - clock.delivered;
    if (behind > kFarBehindTicks) clock.origin += (behind - 1) * clock.period;
  }
}

void TickScheduler::Arm() {
  if (catchingUp_ || heldForModalEnd_) return;
  Clock::time_point wake = Clock::time_point::max();
  for (const TickClock& clock : clocks_) {
    if (clock.window.isNull() || clock.window->IsDetached()) continue;
    const std::int64_t ticks =
        std::clamp<std::int64_t>(clock.window->TicksUntilWork(clock.timerId), 1, kLongestSleepTicks);
    wake = std::min(wake, clock.DueTime(clock.delivered + ticks));
  }
  if (wake == Clock::time_point::max()) {
    wake_.stop();
    armedFor_ = wake;
    return;
  }
  if (wake == armedFor_ && wake_.isActive()) return;
  // Rounded up: a wake-up before the tick is due would deliver nothing.
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now());
  wake_.start(static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, wait.count())),
              Qt::PreciseTimer, this);
  armedFor_ = wake;
}

bool TickScheduler::eventFilter(QObject* watched, QEvent* event) {
  if (MayReachDialog(event->type())) CatchUp();
  return QObject::eventFilter(watched, event);
}

void TickScheduler::timerEvent(QTimerEvent* event) {
  if (event->timerId() != wake_.timerId()) {
    QObject::timerEvent(event);
    return;
  }
  wake_.stop();
  CatchUp();
}

TickScheduler::DialogCall::DialogCall() : counted_(CurrentScheduler()) {
  if (counted_.isNull()) return;
  if (counted_->dialogCalls_++ == 0) counted_->CatchUp();
}

TickScheduler::DialogCall::~DialogCall() {
  // The event may have given a dialog work: ask again.
  if (!counted_.isNull() && --counted_->dialogCalls_ == 0) counted_->Arm();
}

}  // namespace ombrel::ui::qt
