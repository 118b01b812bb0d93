// SPDX-License-Identifier: GPL-3.0-or-later
// Edits notify the user's editing and focus moves, never the program's own
// writes, and a "number" edit takes typed digits only.
#include <QLineEdit>
#include <QTest>
#include <ostream>

#include "ui/qt/qt_window_test.h"

namespace ombrel::ui::qt::tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Three edits in tab order: two digit-only, one free.
constexpr char kEdits[] = R"(
  {"id": 1054, "kind": "edit", "styles": ["number", "multiline"], "rect": [10, 10, 30, 12]},
  {"id": 1056, "kind": "edit", "styles": ["number", "multiline"], "rect": [50, 10, 30, 12]},
  {"id": 1132, "kind": "edit", "styles": ["autohscroll"], "rect": [90, 10, 60, 12]})";

class EditNotificationsTest : public QtWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ShowTemplate(DialogJson(kEdits)));
    // Showing focused the first edit, as a dialog focuses its first tab stop.
    ASSERT_THAT(dialog_->log, ElementsAre("SetFocus 1054"));
    // Clears the SetFocus notice from showing, so each test sees only the notices it causes.
    dialog_->log.clear();
  }
};

TEST_F(EditNotificationsTest, ProgramTextRaisesNoChangeWhileTypedTextDoes) {
  // A write from the program changes the text but logs no Change.
  window_->SetText(1054, "12");
  EXPECT_EQ(window_->GetText(1054), "12");
  EXPECT_THAT(dialog_->Lines("Change"), IsEmpty());

  auto* edit = Control<QLineEdit>(1054);
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  // Moves the cursor to the end without selecting, so the typed "34" appends to "12" instead of
  // replacing it.
  edit->end(false);
  QTest::keyClicks(edit, "34");
  EXPECT_EQ(window_->GetText(1054), "1234");
  // Each typed key logs its own Change, so two digits give two notices.
  EXPECT_THAT(dialog_->Lines("Change"), ElementsAre("Change 1054", "Change 1054"));

  // Deleting is editing too.
  QTest::keyClick(edit, Qt::Key_Backspace);
  // A third Change, so Backspace counts as a user edit like typing.
  EXPECT_EQ(dialog_->Lines("Change").size(), 3u);
}

// `typed` is clicked into `edit` key by key; `shown` is the text the edit must hold afterwards.
struct TypingCase {
  ControlId edit;
  const char* typed;
  const char* shown;
};

void PrintTo(const TypingCase& typing, std::ostream* out) {
  *out << typing.edit << " typed \"" << typing.typed << "\"";
}

class EditTypingTest : public EditNotificationsTest,
                       public ::testing::WithParamInterface<TypingCase> {};

TEST_P(EditTypingTest, NumberEditsRefuseTypedNonDigits) {
  const TypingCase& typing = GetParam();
  auto* edit = Control<QLineEdit>(typing.edit);
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  QTest::keyClicks(edit, typing.typed);
  EXPECT_EQ(window_->GetText(typing.edit), typing.shown);
}

// The number edit 1054 keeps only 1, 2 and 3 of "1a2-3 "; 1056 refuses "x" entirely; the free edit
// 1132 keeps every character.
INSTANTIATE_TEST_SUITE_P(Edits, EditTypingTest,
                         ::testing::Values(TypingCase{1054, "1a2-3 ", "123"},
                                           TypingCase{1056, "x", ""},
                                           TypingCase{1132, "1a2-3", "1a2-3"}));

TEST_F(EditNotificationsTest, FieldLeftLosesFocusBeforeFieldEnteredGetsIt) {
  // Tab moves focus from 1054 to the next edit in tab order, 1056; the click then moves it to
  // 1132, and each move logs KillFocus before SetFocus.
  QTest::keyClick(Control<QLineEdit>(1054), Qt::Key_Tab);
  QTest::mouseClick(Control<QLineEdit>(1132), Qt::LeftButton);
  EXPECT_THAT(dialog_->log,
              ElementsAre("KillFocus 1054", "SetFocus 1056", "KillFocus 1056", "SetFocus 1132"));
}

TEST_F(EditNotificationsTest, ProgramFocusAndSelectionReachTheEdit) {
  window_->SetText(1056, "2024");
  window_->SetFocus(1056);
  // A start of 0 and an end of -1 select the whole text, "2024".
  window_->SetSel(1056, 0, -1);
  auto* edit = Control<QLineEdit>(1056);
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->selectedText(), "2024");
  EXPECT_THAT(dialog_->log, ElementsAre("KillFocus 1054", "SetFocus 1056"));

  // Characters 1 up to 3 of "2024" are "02".
  window_->SetSel(1056, 1, 3);
  EXPECT_EQ(edit->selectedText(), "02");
  // A start of -1 removes the selection.
  window_->SetSel(1056, -1, 0);
  EXPECT_FALSE(edit->hasSelectedText());
  // Past the end reads as the end.
  window_->SetSel(1056, 2, 99);
  EXPECT_EQ(edit->selectedText(), "24");
}

}  // namespace
}  // namespace ombrel::ui::qt::tests
