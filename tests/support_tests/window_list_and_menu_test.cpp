// SPDX-License-Identifier: GPL-3.0-or-later
// Combo boxes and the menus: the order of the list notifications and the
// menu functions' effect on captions, grey and radio marks.
#include "window_fixture.h"

namespace ombrel::testing {
namespace {

using ids::kWeekdayList;

// Drives the main dialog's window through combo-box choices and menu calls, then checks the
// notifications logged and the state left behind. Each test opens the dialog with Open and reads
// the result back through the window's own queries, such as GetCurSel, GetText, MenuItem and
// MenuBarCaptions. The shared log holds one string per notification: the event name, then the
// control or command id. A handler set on main.onNotify runs inside each notification, so it can
// look at the list, or change it, partway through a choice.
TEST_F(WindowTest, ChoosingAnItemDropsSelectsAndClosesInOrder) {
  auto& window = Open(main);
  std::vector<bool> droppedWhenHeard;
  main.onNotify = [&](ui::Notify, ui::ControlId id) {
    // The drop state is taken while each notification is heard. The expected false, true, false
    // shows that DropDown comes before the list counts as open, SelChange comes while it is open,
    // and CloseUp comes once it has closed again.
    droppedWhenHeard.push_back(main.window().IsDroppedDown(id));
  };
  ASSERT_TRUE(window.Choose(kWeekdayList, 3));
  EXPECT_EQ(log, (Log{"DropDown 1068", "SelChange 1068", "CloseUp 1068"}));
  EXPECT_EQ(droppedWhenHeard, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(window.GetCurSel(kWeekdayList), 3);
  EXPECT_EQ(window.GetText(kWeekdayList), "Mercredi");
}

TEST_F(WindowTest, DropDownHandlerRebuildsTheListBeforeItShows) {
  auto& window = Open(main);
  main.onNotify = [&](ui::Notify code, ui::ControlId id) {
    // Only DropDown rebuilds the list. SelChange and CloseUp pass through, so the selection made
    // after the rebuild survives.
    if (code != ui::Notify::DropDown) return;
    main.window().ResetContent(id);
    main.window().AddString(id, "Ombrel A");
    main.window().AddString(id, "Ombrel B");
  };
  // Index 1 exists only because the handler filled the list first. It picks the second string
  // added, so the edit shows "Ombrel B".
  ASSERT_TRUE(window.Choose(ids::kDeviceList, 1));
  EXPECT_EQ(window.GetText(ids::kDeviceList), "Ombrel B");
}

TEST_F(WindowTest, ListOpenedAndClosedWithoutAChoiceKeepsItsSelection) {
  auto& window = Open(main);
  window.SetCurSel(kWeekdayList, 2);
  ASSERT_TRUE(window.DropDown(kWeekdayList));
  // A second DropDown on a list that is already open returns false and logs nothing. The same
  // holds for a second CloseUp, so the log keeps just one entry of each.
  EXPECT_FALSE(window.DropDown(kWeekdayList));
  ASSERT_TRUE(window.CloseUp(kWeekdayList));
  EXPECT_FALSE(window.CloseUp(kWeekdayList));
  EXPECT_EQ(log, (Log{"DropDown 1068", "CloseUp 1068"}));
  EXPECT_EQ(window.GetCurSel(kWeekdayList), 2);
}

TEST_F(WindowTest, SelectionOutsideTheListClearsIt) {
  auto& window = Open(main);
  window.SetCurSel(kWeekdayList, 6);
  // Index 6 is accepted, but index 7 lies past the list. It clears the selection to -1 and empties
  // the text instead of being ignored.
  window.SetCurSel(kWeekdayList, 7);
  EXPECT_EQ(window.GetCurSel(kWeekdayList), -1);
  EXPECT_EQ(window.GetText(kWeekdayList), "");
  window.SetCurSel(kWeekdayList, 0);
  // Emptying the list also drops the selection made just before, and the count falls to 0.
  window.ResetContent(kWeekdayList);
  EXPECT_EQ(window.GetCurSel(kWeekdayList), -1);
  EXPECT_EQ(window.GetCount(kWeekdayList), 0);
}

TEST_F(WindowTest, MenuComesFromItsTemplate) {
  auto& window = Open(main);
  ASSERT_TRUE(window.HasMenu());
  EXPECT_EQ(window.MenuBarCaptions(),
            (std::vector<std::string>{"&Langue", "&Paramètres...", "&Test...", "Patient...",
                                      "&A propos"}));
  // Parameters starts grayed, as its template gives it. Command 32777 has no item, so MenuItem
  // returns an empty optional rather than a default item.
  EXPECT_TRUE(window.MenuItem(ids::kCmdParameters)->grayed);
  EXPECT_EQ(window.MenuItem(ids::kCmdHungarian)->caption, "&Magyar");
  EXPECT_FALSE(window.MenuItem(32777).has_value());
}

TEST_F(WindowTest, RadioMarkMovesWithinTheRange) {
  auto& window = Open(main);
  window.CheckMenuRadioItem(ids::kCmdLanguageFirst, ids::kCmdLanguageLast, ids::kCmdFrench);
  // The second call moves the mark within the range. The loop then checks that every other
  // language command has lost its mark and only Hungarian keeps one.
  window.CheckMenuRadioItem(ids::kCmdLanguageFirst, ids::kCmdLanguageLast, ids::kCmdHungarian);
  for (const int command :
       {ids::kCmdFrench, ids::kCmdGerman, ids::kCmdEnglish, ids::kCmdItalian, ids::kCmdSerbian}) {
    EXPECT_FALSE(window.MenuItem(command)->radioChecked) << command;
  }
  EXPECT_TRUE(window.MenuItem(ids::kCmdHungarian)->radioChecked);
}

TEST_F(WindowTest, NewCaptionLeavesTheItemEnabledSoItMustBeGreyedAgain) {
  auto& window = Open(main);
  // ModifyMenu replaces the caption and also clears the grayed state. A caller that renames an
  // item must call EnableMenuItem(false) again, as the next lines do.
  window.ModifyMenu(ids::kCmdParameters, "&Einstellungen...");
  EXPECT_EQ(window.MenuItem(ids::kCmdParameters)->caption, "&Einstellungen...");
  EXPECT_FALSE(window.MenuItem(ids::kCmdParameters)->grayed);
  window.EnableMenuItem(ids::kCmdParameters, false);
  EXPECT_TRUE(window.MenuItem(ids::kCmdParameters)->grayed);
}

TEST_F(WindowTest, OnlyPresentEnabledItemsCanBeChosen) {
  auto& window = Open(main);
  // A grayed item refuses MenuCommand. A deleted item refuses it too, and ModifyMenu cannot bring
  // it back.
  EXPECT_FALSE(window.MenuCommand(ids::kCmdPatient));  // grayed
  window.DeleteMenu(ids::kCmdTest);
  EXPECT_FALSE(window.MenuCommand(ids::kCmdTest));
  window.ModifyMenu(ids::kCmdTest, "&Test...");  // gone: changes nothing
  EXPECT_FALSE(window.MenuItem(ids::kCmdTest).has_value());
  EXPECT_TRUE(window.MenuCommand(ids::kCmdAbout));
  // SendCommand reaches the dialog even for the deleted Test item. So the log holds two commands
  // in call order: About first, then Test. The bar has lost "&Test...".
  EXPECT_TRUE(window.SendCommand(ids::kCmdTest));
  EXPECT_EQ(log, (Log{"Command 32783", "Command 32784"}));
  EXPECT_EQ(window.MenuBarCaptions(),
            (std::vector<std::string>{"&Langue", "&Paramètres...", "Patient...", "&A propos"}));
}

TEST_F(WindowTest, SystemMenuItemReachesTheDialogAsASystemCommand) {
  auto& window = Open(main);
  ASSERT_TRUE(window.HasSystemMenu());
  // The system command is refused until its item is appended. After that, exactly one SysCommand
  // entry reaches the dialog.
  EXPECT_FALSE(window.SysCommand(ids::kSysCmdAbout));
  window.AppendSystemMenuItem(ids::kSysCmdAbout, "&About Ombrel V5.4...");
  EXPECT_TRUE(window.SysCommand(ids::kSysCmdAbout));
  EXPECT_EQ(log, (Log{"SysCommand 16"}));
}

}  // namespace
}  // namespace ombrel::testing
