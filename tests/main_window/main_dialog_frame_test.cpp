// SPDX-License-Identifier: GPL-3.0-or-later
// The main dialog as a frame: start-up, the menu, the About box, closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/about_dialog.h"
#include "support/app_fixture.h"
#include "ui/dialog_template.h"

namespace ombrel::testing {
namespace {

using Captions = std::vector<std::string>;

// The fixture adds nothing to AppFixture: each test starts the program itself, either without a
// device through StartWith or with one open through StartConnected.
class MainDialogFrame : public AppFixture {};

TEST_F(MainDialogFrame, StartsInFrenchWithTheServiceItemsRemoved) {
  StartWith();
  // The French relabelling gives the About item its caption with dots.
  EXPECT_EQ(Main().MenuBarCaptions(), (Captions{"&Langue", "&A propos..."}));
  EXPECT_TRUE(Main().MenuItem(ids::kCmdFrench)->radioChecked);
  // French is the only radio-checked language at start; each of the other five language commands
  // is checked case by case to be off.
  for (const int command : {ids::kCmdGerman, ids::kCmdEnglish, ids::kCmdItalian,
                            ids::kCmdSerbian, ids::kCmdHungarian}) {
    EXPECT_FALSE(Main().MenuItem(command)->radioChecked) << command;
  }
  // MenuItem gives nothing for the parameters, test and patient commands, so they are removed from
  // the menu rather than merely disabled.
  EXPECT_FALSE(Main().MenuItem(ids::kCmdParameters));
  EXPECT_FALSE(Main().MenuItem(ids::kCmdTest));
  EXPECT_FALSE(Main().MenuItem(ids::kCmdPatient));
  // French from the first display: the lower-case weekday names replace the resource's.
  EXPECT_EQ(Main().GetItemText(ids::kWeekdayList, 0), "dimanche");
  EXPECT_EQ(Main().GetText(ids::kMelodyTestButton), "mélodie");
  EXPECT_EQ(Main().GetText(ids::kConnectButton), "Connecter");
  EXPECT_EQ(Main().icon(), ui::kIconId);
  EXPECT_TRUE(Main().TimerRunning(ids::kMainTimer));
  // The system menu gets exactly one added entry, and it stays English while the dialog itself is
  // French.
  ASSERT_EQ(Main().SystemMenuItems().size(), 1u);
  EXPECT_EQ(Main().SystemMenuItems()[0].text, "&About Ombrel V5.4...");
  EXPECT_EQ(Main().SystemMenuItems()[0].command, ids::kSysCmdAbout);
}

TEST_F(MainDialogFrame, ShowsTheInitialRecordWithDeviceControlsDisabled) {
  StartWith();
  // The initial record is shown zero-padded to two digits, so hour 0 reads "00" and day 1 reads
  // "01", while the year keeps all four digits.
  EXPECT_EQ(Main().GetText(ids::kHourEdit), "00");
  EXPECT_EQ(Main().GetText(ids::kDayEdit), "01");
  EXPECT_EQ(Main().GetText(ids::kYearEdit), "2017");
  EXPECT_EQ(Main().GetText(ids::kAlarmMinuteEdit), "00");
  // 50 minutes of sleep induction, melody 1.
  EXPECT_EQ(Main().GetCurSel(ids::kSleepInductionList), 4);
  EXPECT_EQ(Main().GetCurSel(ids::kMelodyList), 1);
  // Until a connection is made, every device control is disabled; the device list, the connect
  // button and the hour spin stay usable.
  for (const int control : kDeviceControls) EXPECT_FALSE(Main().IsEnabled(control)) << control;
  EXPECT_TRUE(Main().IsEnabled(ids::kDeviceList));
  EXPECT_TRUE(Main().IsEnabled(ids::kConnectButton));
  EXPECT_TRUE(Main().IsEnabled(ids::kHourSpin));
  // The year spin spans 2000 to 2399 and the day spin 1 to 31, whatever month is shown.
  EXPECT_EQ(Main().GetRange(ids::kYearSpin), (ui::Range{2000, 2399}));
  EXPECT_EQ(Main().GetRange(ids::kDaySpin), (ui::Range{1, 31}));
}

TEST_F(MainDialogFrame, AboutOpensFromTheMenuAndFromTheSystemMenu) {
  StartWith();
  // Both routes open the same dialog; Escape closes the first one, so the second check sees a
  // newly shown box.
  ASSERT_TRUE(Main().MenuCommand(ids::kCmdAbout));
  MemoryWindow* about = windows.Shown(ui::kAboutDialogId);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->GetText(ids::kAboutLibraryVersion), "1.0");
  about->PressEscape();
  EXPECT_EQ(windows.Shown(ui::kAboutDialogId), nullptr);

  ASSERT_TRUE(Main().SysCommand(ids::kSysCmdAbout));
  EXPECT_NE(windows.Shown(ui::kAboutDialogId), nullptr);
}

TEST(LibraryVersionText, ReleaseAndDebugBuilds) {
  // The flag is true for a release build; a false flag appends " (Debug)", and 255 prints in full
  // as plain decimal.
  EXPECT_EQ(FormatLibraryVersion({6, 2, true}), "6.2");
  EXPECT_EQ(FormatLibraryVersion({6, 2, false}), "6.2 (Debug)");
  EXPECT_EQ(FormatLibraryVersion({255, 0, true}), "255.0");
}

TEST_F(MainDialogFrame, AboutKeepsItsPlaceholderWithoutALibraryVersion) {
  StartWith();
  // When the library's version query fails with kHidDeviceError, the label keeps its resource text
  // instead of a formatted version.
  recorder.versionStatus = device::kHidDeviceError;
  ASSERT_TRUE(Main().MenuCommand(ids::kCmdAbout));
  EXPECT_EQ(windows.Shown(ui::kAboutDialogId)->GetText(ids::kAboutLibraryVersion), "Major.Minor");
}

TEST_F(MainDialogFrame, EscapeEndsTheProgramClosingTheDeviceAndTimer) {
  StartConnected();
  // The handle is copied first because closing resets deviceHandle to null.
  device::HidDevice handle = main().deviceHandle;
  ASSERT_TRUE(virtualLibrary.IsOpened(handle));
  // The window is held by reference so that its timer can still be checked after the dialog has
  // ended.
  MemoryWindow& window = Main();
  ASSERT_TRUE(window.PressEscape());
  EXPECT_TRUE(app.mainDialogEnded());
  EXPECT_FALSE(virtualLibrary.IsOpened(handle));
  EXPECT_EQ(main().deviceHandle, nullptr);
  EXPECT_FALSE(window.TimerRunning(ids::kMainTimer));
}

TEST_F(MainDialogFrame, EnterEndsTheProgramOnlyAfterAValidExchange) {
  StartConnected();
  // With the seconds edit empty, Enter's data check refuses to end the dialog and shows the
  // message; typing "5" lets the next Enter through.
  ASSERT_TRUE(Main().Clear(ids::kSecondEdit));
  Main().PressEnter();
  EXPECT_FALSE(app.mainDialogEnded());
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Enter an integer."}));
  Main().Type(ids::kSecondEdit, "5");
  Main().PressEnter();
  EXPECT_TRUE(app.mainDialogEnded());
}

}  // namespace
}  // namespace ombrel::testing
