// SPDX-License-Identifier: GPL-3.0-or-later
// Modal runs, modeless windows, destruction while a call is running, timers
// and message boxes.
#include <memory>

#include "window_fixture.h"

namespace ombrel::testing {
namespace {

TEST_F(WindowTest, ModalRunEndsAfterTheHandlerThatCalledEndDialog) {
  auto& window = Open(main);
  main.onNotify = [&](ui::Notify, ui::ControlId) {
    // EndDialog inside a handler only marks the end. Destroy and the continuation with IDOK
    // ("ended 1") follow once the handler returns. After that the window is gone and further
    // clicks return false.
    main.EndDialog(ui::IDOK);
    // The platform leaves the modal loop only after this handler returns.
    main.Write(main.GetSafeWindow() != nullptr ? "window still there" : "window gone");
  };
  window.Click(ids::kConnectButton);
  EXPECT_EQ(log, (Log{"Clicked 1001", "window still there", "Destroy", "ended 1"}));
  EXPECT_EQ(main.GetSafeWindow(), nullptr);
  EXPECT_EQ(system.Shown(ui::kMainDialogId), nullptr);
  EXPECT_FALSE(window.Click(ids::kConnectButton));
}

TEST_F(WindowTest, EndDialogOutsideAnyMessageEndsAtOnce) {
  Open(main);
  // Outside any handler the window is destroyed at once, and the continuation gets IDCANCEL,
  // logged as 2.
  main.EndDialog(ui::IDCANCEL);
  EXPECT_EQ(log, (Log{"Destroy", "ended 2"}));
}

TEST_F(WindowTest, EscapeAndCloseBoxCancel) {
  Open(main).PressEscape();
  EXPECT_EQ(log, (Log{"Cancel", "Destroy", "ended 2"}));
  // Escape and the close box both pass through OnCancel. Open clears the log, so the second
  // expectation covers only the sample dialog.
  Open(sample).CloseBox();
  EXPECT_EQ(log, (Log{"Cancel", "Destroy", "ended 2"}));
}

TEST_F(WindowTest, ModalRunStartedByAHandlerReturnsAtOnceAndEndsLater) {
  auto& mainWindow = Open(main);
  main.onNotify = [&](ui::Notify, ui::ControlId) {
    // The nested DoModal returns at once, so "after DoModal" is logged before anything from the
    // sample. Both windows stay shown until Escape ends the sample, and only the sample's
    // continuation runs then.
    sample.DoModal([&](int result) { main.Write("sample ended " + std::to_string(result)); });
    main.Write("after DoModal");
  };
  mainWindow.MenuCommand(ids::kCmdAbout);
  EXPECT_EQ(system.ShownTemplateIds(), (std::vector<int>{ui::kMainDialogId, kSampleDialogId}));
  system.Shown(kSampleDialogId)->PressEscape();
  EXPECT_EQ(log, (Log{"Command 32783", "after DoModal", "Cancel", "Destroy", "sample ended 2"}));
  EXPECT_EQ(system.ShownTemplateIds(), (std::vector<int>{ui::kMainDialogId}));
}

TEST_F(WindowTest, ContinuationOfADialogDestroyedWhileShownNeverRuns) {
  {
    // Destroying the dialog object while its window is shown removes the window. Neither
    // OnDestroy's entry nor the continuation appears in the log.
    RecordingDialog shortLived(system, kSampleDialogId, log);
    shortLived.DoModal([&](int) { log.push_back("continuation"); });
  }
  EXPECT_TRUE(system.ShownTemplateIds().empty());
  EXPECT_TRUE(log.empty());
}

TEST_F(WindowTest, WindowDestroyedByItsOwnHandlerTakesNoFurtherInput) {
  ASSERT_TRUE(sample.Create());
  auto* window = system.Shown(kSampleDialogId);
  ASSERT_NE(window, nullptr);
  sample.onNotify = [&](ui::Notify code, ui::ControlId) {
    // The handler destroys the window on the first Change. Type still returns true but stops after
    // "1". A later Type returns false.
    if (code == ui::Notify::Change) sample.DestroyWindow();
  };
  // The window stays readable after its own handler destroyed it.
  EXPECT_TRUE(window->Type(kSampleEdit, "123"));
  EXPECT_EQ(log, (Log{"SetFocus 10", "Change 10", "Destroy"}));
  EXPECT_FALSE(window->alive());
  EXPECT_FALSE(window->Type(kSampleEdit, "4"));
}

TEST_F(WindowTest, UnknownTemplateGivesNoWindow) {
  RecordingDialog missing(system, 4242, log);
  // Both DoModal and Create fail on the unknown template 4242, and nothing is logged or continued.
  missing.DoModal([&](int) { log.push_back("continuation"); });
  EXPECT_FALSE(missing.Create());
  EXPECT_EQ(missing.GetSafeWindow(), nullptr);
  EXPECT_TRUE(log.empty());
}

TEST_F(WindowTest, TimersTickOnlyWhileRunningInShownWindowsInCreationOrder) {
  RecordingDialog second(system, kSampleDialogId, log, "second");
  main.onInit = [&] { main.window().SetTimer(ids::kMainTimer, ids::kTimerPeriodMs); };
  second.onInit = [&] {
    second.window().SetTimer(ids::kTestTimer, ids::kTimerPeriodMs);
    second.window().SetTimer(ids::kPatientTimer, ids::kTimerPeriodMs);
  };
  // Created, never shown: its timer does not run.
  RecordingDialog hidden(system, kSampleDialogId, log, "hidden");
  // This window is created but never shown, so its timer never fires.
  system.CreateDialogWindow(hidden, kSampleDialogId)->SetTimer(ids::kMainTimer, 10);

  Open(main);
  ASSERT_TRUE(second.Create());
  log.clear();
  // The log shows the timers kMainTimer, kTestTimer and kPatientTimer as 0, 1 and 2. Each of the
  // two rounds visits the shown windows in creation order, main before second, and each window's
  // timers in the order they were set.
  system.TickAll(2);
  EXPECT_EQ(log, (Log{"Timer 0", "second: Timer 1", "second: Timer 2", "Timer 0", "second: Timer 1",
                      "second: Timer 2"}));
  log.clear();
  // Tick fires only the named timer. After KillTimer it fires nothing, and TickAll skips the
  // killed timer.
  system.Tick(ids::kTestTimer);
  second.window().KillTimer(ids::kTestTimer);
  system.Tick(ids::kTestTimer);
  system.TickAll();
  EXPECT_EQ(log, (Log{"second: Timer 1", "Timer 0", "second: Timer 2"}));
  EXPECT_FALSE(system.WindowOf(second)->TimerRunning(ids::kTestTimer));
}

TEST_F(WindowTest, TimerOfAWindowDestroyedDuringTheRoundStops) {
  RecordingDialog second(system, kSampleDialogId, log, "second");
  second.onInit = [&] { second.window().SetTimer(ids::kTestTimer, ids::kTimerPeriodMs); };
  main.onInit = [&] { main.window().SetTimer(ids::kMainTimer, ids::kTimerPeriodMs); };
  // In round one, main's timer destroys second before second's timer can tick. Round two therefore
  // ticks main alone, and the second DestroyWindow call adds nothing to the log.
  main.onTimer = [&](int) { second.DestroyWindow(); };
  Open(main);
  ASSERT_TRUE(second.Create());
  log.clear();
  system.TickAll(2);
  EXPECT_EQ(log, (Log{"Timer 0", "second: Destroy", "Timer 0"}));
}

TEST_F(WindowTest, MessageBoxIsRecordedWithItsOwnerAndTheFlowGoesOn) {
  auto& window = Open(main);
  main.onNotify = [&](ui::Notify, ui::ControlId) {
    // The box is recorded with its text and its owner's template id, 102 for main, and returns at
    // once so the handler can go on.
    main.window().MessageBox("Please connect to a device first.");
    main.Write("after the box");
  };
  window.Click(ids::kMelodyTestButton);
  EXPECT_EQ(system.messageBoxes(),
            (std::vector<ShownMessageBox>{{"Please connect to a device first.", 102}}));
  EXPECT_EQ(log.back(), "after the box");
}

TEST_F(WindowTest, TemplateSetsKindsTextsItemsAndStates) {
  auto& window = Open(main);
  // Texts from the template keep their accents and leading spaces exactly.
  EXPECT_EQ(window.GetText(ids::kAlarmGroup), "Heure et mélodie du réveil");
  EXPECT_EQ(window.GetText(ids::kDawnCheck), "  aube");
  EXPECT_EQ(window.GetCount(ids::kSleepInductionList), 5);
  EXPECT_EQ(window.GetItemText(ids::kMelodyList, 0), "Lettre à Elise");
  // The melody list starts with no selection, which reads as -1.
  EXPECT_EQ(window.GetCurSel(ids::kMelodyList), -1);
  auto& sampleWindow = Open(sample);
  EXPECT_FALSE(sampleWindow.IsEnabled(kDisabledButton));
  EXPECT_FALSE(sampleWindow.IsVisible(kHiddenEdit));
  // Sample has no menu even though its template asks for the "sysmenu" style.
  EXPECT_FALSE(sampleWindow.HasMenu());
}

}  // namespace
}  // namespace ombrel::testing
