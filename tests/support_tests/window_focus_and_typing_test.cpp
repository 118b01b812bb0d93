// SPDX-License-Identifier: GPL-3.0-or-later
// Focus moves and the user's editing, as the clock and alarm fields of the
// main dialog see them.
#include <gtest/gtest-spi.h>

#include "window_fixture.h"

namespace ombrel::testing {
namespace {

using ids::kHourEdit;
using ids::kMinuteEdit;

// The log shows kHourEdit as 1054 and kMinuteEdit as 1056. The field being left hears KillFocus
// before the new field hears SetFocus.
TEST_F(WindowTest, FieldBeingLeftHearsKillFocusBeforeTheFieldEnteredHearsSetFocus) {
  auto& window = Open(main);
  ASSERT_TRUE(window.Focus(kHourEdit));
  ASSERT_TRUE(window.Focus(kMinuteEdit));
  EXPECT_EQ(log, (Log{"SetFocus 1054", "KillFocus 1054", "SetFocus 1056"}));
  EXPECT_EQ(window.focus(), kMinuteEdit);
}

TEST_F(WindowTest, ClickingAButtonOrAListTakesTheFocusFromTheEdit) {
  auto& window = Open(main);
  window.Focus(kHourEdit);
  window.Click(ids::kConnectButton);
  window.Focus(kMinuteEdit);
  window.DropDown(ids::kWeekdayList);
  // Clicking a button or dropping down a list takes focus from the edit, so the edit hears
  // KillFocus first. The button and the list log no SetFocus.
  EXPECT_EQ(log, (Log{"SetFocus 1054", "KillFocus 1054", "Clicked 1001", "SetFocus 1056",
                      "KillFocus 1056", "DropDown 1068"}));
}

TEST_F(WindowTest, RefocusingTheSameFieldSendsNothing) {
  auto& window = Open(main);
  window.Focus(kHourEdit);
  // A second user focus and a program SetFocus on the field that already has focus are both
  // silent.
  window.Focus(kHourEdit);
  window.SetFocus(kHourEdit);
  EXPECT_EQ(log, (Log{"SetFocus 1054"}));
}

TEST_F(WindowTest, KillFocusHandlerThatMovesTheFocusWins) {
  auto& window = Open(main);
  window.Focus(kHourEdit);
  main.onNotify = [&](ui::Notify code, ui::ControlId id) {
    // The handler moves focus to the day edit (1060) while the old field is losing it. The pending
    // SetFocus for the minute edit is then dropped.
    if (code == ui::Notify::KillFocus && id == kHourEdit) main.window().SetFocus(ids::kDayEdit);
  };
  window.Focus(kMinuteEdit);
  EXPECT_EQ(window.focus(), ids::kDayEdit);
  EXPECT_EQ(log, (Log{"SetFocus 1054", "KillFocus 1054", "SetFocus 1060"}));
}

TEST_F(WindowTest, TextTheProgramWritesRaisesNoChange) {
  auto& window = Open(main);
  main.window().SetText(kMinuteEdit, "07");
  // SetText and SetPos are silent. SetPos writes the position into the buddy edit as "9",
  // replacing "07".
  window.SetPos(ids::kMinuteSpin, 9);
  EXPECT_EQ(window.GetText(kMinuteEdit), "9");
  EXPECT_TRUE(log.empty());
}

TEST_F(WindowTest, TypingSendsOneChangePerCharacterWithTheTextSoFar) {
  auto& window = Open(main);
  window.SetText(ids::kYearEdit, "2024");
  Log texts;
  main.onNotify = [&](ui::Notify code, ui::ControlId) {
    if (code == ui::Notify::Change) texts.push_back(main.window().GetText(ids::kYearEdit));
  };
  // Type focuses the edit first (SetFocus 1062). It then replaces the old "2024" rather than
  // appending, which is why the texts start at "2". Each character sends one Change, and the caret
  // ends after the last character.
  ASSERT_TRUE(window.Type(ids::kYearEdit, "2031"));
  EXPECT_EQ(texts, (Log{"2", "20", "203", "2031"}));
  EXPECT_EQ(log.front(), "SetFocus 1062");
  EXPECT_EQ(window.EditSelection(ids::kYearEdit), (ui::Range{4, 4}));
}

TEST_F(WindowTest, DigitsOnlyEditRefusesOtherKeysButTakesAPaste) {
  auto& window = Open(main);
  window.Focus(kMinuteEdit);
  log.clear();
  // The digits-only edit refuses 'x' when typed, so only "4" and "2" send a Change. A paste skips
  // the filter and sends one Change for the whole paste.
  window.Type(kMinuteEdit, "4x2");
  EXPECT_EQ(window.GetText(kMinuteEdit), "42");
  EXPECT_EQ(log, (Log{"Change 1056", "Change 1056"}));
  log.clear();
  window.Paste(kMinuteEdit, "4x");
  EXPECT_EQ(window.GetText(kMinuteEdit), "4x");
  EXPECT_EQ(log, (Log{"Change 1056"}));
}

TEST_F(WindowTest, ClearingAnEmptyFieldChangesNothing) {
  auto& window = Open(main);
  window.SetText(kHourEdit, "12");
  window.Clear(kHourEdit);
  // The first Clear focuses the field and empties "12" with one Change. The second Clear finds the
  // field already empty and sends nothing.
  window.Clear(kHourEdit);
  EXPECT_EQ(window.GetText(kHourEdit), "");
  EXPECT_EQ(log, (Log{"SetFocus 1054", "Change 1054"}));
}

TEST_F(WindowTest, SelectAllCoversTheWholeTextAndProgramTextResetsTheCaret) {
  auto& window = Open(main);
  window.SetText(kHourEdit, "123");
  // An end of -1 selects up to the end of the text, and an end past the text is clamped to 3. New
  // text written by the program puts the caret back at {0,0}.
  window.SetSel(kHourEdit, 0, -1);
  EXPECT_EQ(window.EditSelection(kHourEdit), (ui::Range{0, 3}));
  window.SetSel(kHourEdit, 1, 99);
  EXPECT_EQ(window.EditSelection(kHourEdit), (ui::Range{1, 3}));
  window.SetText(kHourEdit, "45");
  EXPECT_EQ(window.EditSelection(kHourEdit), (ui::Range{0, 0}));
}

TEST_F(WindowTest, DisabledOrHiddenControlsIgnoreTheUser) {
  auto& mainWindow = Open(main);
  mainWindow.Enable(kHourEdit, false);
  EXPECT_FALSE(mainWindow.Type(kHourEdit, "12"));
  EXPECT_FALSE(mainWindow.Focus(kHourEdit));
  EXPECT_EQ(mainWindow.GetText(kHourEdit), "");
  // Open(sample) clears the log, so the final check covers only the sample calls: the hidden edit
  // and the disabled button both refuse, and nothing is logged.
  auto& sampleWindow = Open(sample);
  EXPECT_FALSE(sampleWindow.Type(kHiddenEdit, "1"));
  EXPECT_FALSE(sampleWindow.Click(kDisabledButton));
  EXPECT_TRUE(log.empty());
}

TEST_F(WindowTest, ActionOnAControlTheWindowLacksFailsTheTest) {
  auto& window = Open(main);
  // A user action on a control that is missing or of the wrong kind records a nonfatal failure
  // with this message. EXPECT_NONFATAL_FAILURE absorbs it, so the test itself passes. A failed
  // Choose leaves the list closed.
  EXPECT_NONFATAL_FAILURE(window.Click(4242), "no control 4242");
  EXPECT_NONFATAL_FAILURE(window.Type(ids::kConnectButton, "1"), "no control 1001");
  EXPECT_NONFATAL_FAILURE(window.Choose(ids::kWeekdayList, 7), "shows no item 7");
  EXPECT_FALSE(window.IsDroppedDown(ids::kWeekdayList));
}

TEST_F(WindowTest, ProgramCallsOnAWrongIdChangeNothingAndReadEmpty) {
  auto& window = Open(main);
  // Program calls, unlike user actions, fail silently. Setters do nothing, and getters give "", -1
  // or 0. AddString gives -1.
  window.SetText(4242, "x");
  window.SetCurSel(ids::kHourEdit, 0);
  window.SetCheck(ids::kWeekdayList, 1);
  window.SetPos(ids::kHourEdit, 3);
  EXPECT_EQ(window.GetText(4242), "");
  EXPECT_EQ(window.GetCurSel(ids::kHourEdit), -1);
  EXPECT_EQ(window.GetCheck(ids::kWeekdayList), 0);
  EXPECT_EQ(window.GetPos(ids::kHourEdit), 0);
  EXPECT_EQ(window.AddString(ids::kHourEdit, "x"), -1);
  EXPECT_EQ(window.GetItemText(ids::kWeekdayList, 7), "");
  EXPECT_EQ(window.GetItemText(ids::kWeekdayList, -1), "");
}

}  // namespace
}  // namespace ombrel::testing
