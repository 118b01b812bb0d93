// SPDX-License-Identifier: GPL-3.0-or-later
// Serves the dialogs' periodic timers without waking for ticks that have
// nothing to do. Each timer keeps a tick clock (tick k falls due at its start
// + k periods). The program sleeps until the next tick a dialog says may
// work (Dialog::TicksUntilWork); whenever it wakes, by that wake-up, late,
// or for an event that may reach a dialog (input, a socket, a queued call,
// another timer), it first delivers every tick that has fallen due, in order,
// one OnTimer call per tick. So each tick still happens as with a plain
// periodic timer, only later in wall-clock time when nothing could see it.
#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <cstdint>
#include <vector>

namespace ombrel::ui::qt {

class QtDialogWindow;

class TickScheduler : public QObject {
  Q_OBJECT

 public:
  using Clock = std::chrono::steady_clock;

  // The application's scheduler, made on first use; it goes with the
  // application object.
  static TickScheduler& Instance();
  // The scheduler if one was made, else null.
  static TickScheduler* Existing();

  // Starts (or restarts) `timerId` of `window`: its first tick falls due one
  // period from now. The running timers of the same period restart with it,
  // keeping the ticks they are owed, so all fall due on one wake-up.
  void Start(QtDialogWindow& window, int timerId, int periodMs);
  void Stop(const QtDialogWindow& window, int timerId);
  void StopAll(const QtDialogWindow& window);

  // Delivers every tick due by now, in the order they fell due. Does
  // nothing when called from inside a tick.
  void CatchUp();

  // The innermost modal run was asked to end: no tick is delivered until its
  // event loop has returned (ResumeAfterModalRun), as with a periodic timer,
  // whose next tick comes after that, never while the ended window is up.
  void HoldUntilModalRunReturns();
  void ResumeAfterModalRun();

  // Marks a call into a dialog: the outermost one catches up first, so the
  // dialog sees its ticks up to now before the event.
  class DialogCall {
   public:
    DialogCall();
    ~DialogCall();
    DialogCall(const DialogCall&) = delete;
    DialogCall& operator=(const DialogCall&) = delete;

   private:
    QPointer<TickScheduler> counted_;
  };

  // Ticks delivered so far to `timerId` of `window`; -1 when not running.
  std::int64_t TicksDelivered(const QtDialogWindow& window, int timerId) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  struct TickClock {
    QPointer<QtDialogWindow> window;
    int timerId = 0;
    Clock::duration period{};
    Clock::time_point origin{};
    std::int64_t delivered = 0;  // ticks 1..delivered have been delivered

    Clock::time_point DueTime(std::int64_t tick) const { return origin + tick * period; }
  };

  explicit TickScheduler(QObject* parent);
  // Arms the one wake-up for the earliest tick that may work.
  void Arm();
  // Ticks that ran past the next one drop the ticks that fell due meanwhile
  // but one, as a late periodic timer does, instead of a burst of them.
  void SkipTicksMissedWhileBusy(Clock::time_point end);
  // Far behind (the process was stopped): the clocks move on to now.
  void MoveOnFarBehind(Clock::time_point now);
  TickClock* Find(const QtDialogWindow& window, int timerId);

  std::vector<TickClock> clocks_;
  QBasicTimer wake_;
  Clock::time_point armedFor_ = Clock::time_point::max();
  bool catchingUp_ = false;
  bool heldForModalEnd_ = false;
  int dialogCalls_ = 0;
};

}  // namespace ombrel::ui::qt
