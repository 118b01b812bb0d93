// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' timers on Qt: the program sleeps through the ticks a dialog
// says do nothing, and delivers every tick due, in order, before an event
// reaches a dialog; the ticks that work come on time.
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <chrono>
#include <cstddef>
#include <vector>

#include "ui/qt/qt_window_test.h"
#include "ui/qt/tick_scheduler.h"
#include "ui/resource_ids.h"

namespace ombrel::ui::qt::tests {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kTickMs = 10;
constexpr int kPatienceMs = 5000;
constexpr ControlId kEdit = 1132;
constexpr char kOneEdit[] =
    R"({"id": 1132, "kind": "edit", "styles": ["autohscroll"], "rect": [10, 10, 60, 12]})";

// Ticks of `period` due between `start` and `at`.
std::size_t TicksDue(Clock::time_point start, Clock::time_point at) {
  return static_cast<std::size_t>((at - start) / milliseconds(kTickMs));
}

class TickCatchUpTest : public QtWindowTest {
 protected:
  void SetUp() override {
    // A blinking cursor is a timer of its own, which would wake the program.
    flashTime_ = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    ASSERT_TRUE(ShowTemplate(DialogJson(kOneEdit)));
  }
  void TearDown() override { QGuiApplication::styleHints()->setCursorFlashTime(flashTime_); }

  // The lines logged before the first that is not a tick.
  std::size_t LeadingTicks() const {
    std::size_t ticks = 0;
    while (ticks < dialog_->log.size() && dialog_->log[ticks] == "Timer 0") ++ticks;
    return ticks;
  }

  int flashTime_ = 0;
};

TEST_F(TickCatchUpTest, SilentTicksWaitForTheKeystrokeAndAllComeBeforeIt) {
  auto* edit = Control<QLineEdit>(kEdit);
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  dialog_->ticksUntilWork = [](int) { return kNoTickWork; };
  dialog_->log.clear();
  const Clock::time_point start = Clock::now();
  window_->SetTimer(0, kTickMs);

  // Until 25 ticks are due by the clock, however long the machine takes.
  constexpr std::size_t kSilentTicks = 25;
  ASSERT_TRUE(QTest::qWaitFor([&] { return TicksDue(start, Clock::now()) >= kSilentTicks; },
                              kPatienceMs));
  // Asleep: none of them was worth a wake-up.
  EXPECT_TRUE(dialog_->Lines("Timer").empty());

  const Clock::time_point before = Clock::now();
  QTest::keyClick(edit, Qt::Key_5);
  const Clock::time_point after = Clock::now();

  // Every tick due when the key came, and none after it, precede its notification.
  const std::size_t ticks = LeadingTicks();
  EXPECT_GE(ticks, TicksDue(start, before));
  EXPECT_LE(ticks, TicksDue(start, after));
  ASSERT_GT(dialog_->log.size(), ticks);
  EXPECT_EQ(dialog_->log[ticks], "Change 1132");
  EXPECT_EQ(dialog_->Lines("Timer").size(), ticks);
}

TEST_F(TickCatchUpTest, TheTickThatWorksComesOnTimeWithTheSilentOnesBeforeIt) {
  constexpr std::size_t kWorkTick = 30;
  std::vector<Clock::time_point> delivered;
  // The dialog works on tick 30 only, and says so.
  dialog_->ticksUntilWork = [&](int) {
    return delivered.size() < kWorkTick ? static_cast<int>(kWorkTick - delivered.size())
                                        : kNoTickWork;
  };
  dialog_->onTimer = [&](int) { delivered.push_back(Clock::now()); };
  const Clock::time_point start = Clock::now();
  window_->SetTimer(0, kTickMs);

  ASSERT_TRUE(QTest::qWaitFor([&] { return delivered.size() >= kWorkTick; }, kPatienceMs));
  // No tick before its time; the one that works not much after it.
  for (std::size_t tick = 1; tick <= delivered.size(); ++tick) {
    EXPECT_GE(delivered[tick - 1] - start, milliseconds(kTickMs) * tick) << "tick " << tick;
  }
  // Generous for a loaded machine, yet far short of the next tick that works
  // or of an event waking the program: a sleep armed on the wrong tick shows.
  const auto late = delivered[kWorkTick - 1] - start - milliseconds(kTickMs) * kWorkTick;
  EXPECT_LT(late, milliseconds(kTickMs) * kWorkTick / 2);
  // Slept through the silent ones: they came in the same wake-up as tick 30.
  EXPECT_GE(delivered.front() - start, milliseconds(kTickMs) * kWorkTick);
}

TEST(TickSchedulerTest, AWindowDestroyedByAnotherOnesTickGetsNoFurtherTick) {
  QtWindowSystem system;
  RecordingDialog mainDialog(system, kMainDialogId);
  RecordingDialog test(system, kTestDialogId);
  ASSERT_TRUE(mainDialog.Create());
  ASSERT_TRUE(test.Create());
  // Both sleep, so that one wake-up owes each of them several ticks.
  mainDialog.ticksUntilWork = [](int) { return 8; };
  test.ticksUntilWork = [](int) { return kNoTickWork; };
  std::size_t testTicksAtDestruction = 0;
  mainDialog.onTimer = [&](int) {
    if (mainDialog.Lines("Timer").size() == 3 && test.GetSafeWindow() != nullptr) {
      testTicksAtDestruction = test.Lines("Timer").size();
      test.DestroyWindow();
    }
  };
  mainDialog.GetSafeWindow()->SetTimer(ids::kMainTimer, kTickMs);
  test.GetSafeWindow()->SetTimer(ids::kTestTimer, kTickMs);

  ASSERT_TRUE(QTest::qWaitFor([&] { return mainDialog.Lines("Timer").size() >= 12; },
                              kPatienceMs));
  EXPECT_EQ(test.GetSafeWindow(), nullptr);
  // Started in step, the two alternate: the test window had its first two.
  EXPECT_EQ(testTicksAtDestruction, 2u);
  EXPECT_EQ(test.Lines("Timer").size(), testTicksAtDestruction);
  mainDialog.DestroyWindow();
}

TEST(TickSchedulerTest, ATimerKilledByItsOwnTickStopsInTheMiddleOfACatchUp) {
  QtWindowSystem system;
  RecordingDialog test(system, kTestDialogId);
  ASSERT_TRUE(test.Create());
  test.ticksUntilWork = [](int) { return 10; };
  test.onTimer = [&](int timerId) {
    if (test.Lines("Timer").size() == 4) test.GetSafeWindow()->KillTimer(timerId);
  };
  test.GetSafeWindow()->SetTimer(ids::kTestTimer, kTickMs);
  QTest::qWait(30 * kTickMs);
  EXPECT_EQ(test.Lines("Timer").size(), 4u);
  test.DestroyWindow();
}

}  // namespace
}  // namespace ombrel::ui::qt::tests
