// SPDX-License-Identifier: GPL-3.0-or-later
// Check boxes and radio buttons: the "manual" ones keep their state when
// clicked (only the program changes it), the automatic ones toggle; every
// click reaches the dialog. Buttons with the IDs of OK and Cancel, Enter and
// Escape go to the dialog's OnOK / OnCancel.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <ostream>

#include "ui/qt/qt_window_test.h"

namespace ombrel::ui::qt::tests {
namespace {

using ::testing::ElementsAre;

constexpr char kButtons[] = R"(
  {"id": 1026, "kind": "edit", "styles": ["number"], "rect": [150, 80, 30, 12]},
  {"id": 1001, "kind": "checkbox", "text": "&Connecter", "styles": ["pushlike", "manual"], "rect": [10, 5, 60, 13]},
  {"id": 1069, "kind": "checkbox", "text": "Auto push", "styles": ["pushlike"], "rect": [80, 5, 60, 13]},
  {"id": 1083, "kind": "checkbox", "text": "On/Off", "rect": [10, 25, 40, 10]},
  {"id": 1100, "kind": "checkbox", "text": "Manual", "styles": ["manual"], "rect": [60, 25, 40, 10]},
  {"id": 1003, "kind": "radiobutton", "text": "test mélodie", "styles": ["manual"], "rect": [10, 40, 53, 10]},
  {"id": 1077, "kind": "radiobutton", "text": "RGB Led", "styles": ["group"], "rect": [10, 55, 43, 10]},
  {"id": 1078, "kind": "radiobutton", "text": "Aube", "rect": [60, 55, 33, 10]},
  {"id": 1, "kind": "pushbutton", "text": "OK", "rect": [10, 80, 50, 14]},
  {"id": 2, "kind": "pushbutton", "text": "Cancel", "rect": [70, 80, 50, 14]})";

class ButtonTest : public QtWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ShowTemplate(DialogJson(kButtons)));
    dialog_->log.clear();
  }

  void Click(ControlId id) {
    auto* button = Control<QAbstractButton>(id);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }
};

struct ClickCase {
  ControlId id;
  int before;  // set by the program
  int after;   // after one click by the user
};

void PrintTo(const ClickCase& click, std::ostream* out) {
  *out << click.id << " from " << click.before << " to " << click.after;
}

class ButtonClickTest : public ButtonTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClickTest, ClickTogglesOnlyAutomaticButtons) {
  const ClickCase& click = GetParam();
  window_->SetCheck(click.id, click.before);
  ASSERT_EQ(window_->GetCheck(click.id), click.before);
  Click(click.id);
  EXPECT_EQ(window_->GetCheck(click.id), click.after);
  EXPECT_THAT(dialog_->Lines("Clicked"), ElementsAre("Clicked " + std::to_string(click.id)));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonClickTest,
    ::testing::Values(ClickCase{1001, 0, 0}, ClickCase{1001, 1, 1},  // manual push-like
                      ClickCase{1069, 0, 1}, ClickCase{1069, 1, 0},  // automatic push-like
                      ClickCase{1083, 0, 1}, ClickCase{1083, 1, 0},  // automatic check box
                      ClickCase{1100, 0, 0}, ClickCase{1100, 1, 1},  // manual check box
                      ClickCase{1003, 0, 0}, ClickCase{1003, 1, 1},  // manual radio
                      ClickCase{1077, 0, 1}, ClickCase{1077, 1, 1}));  // automatic radio

TEST_F(ButtonTest, AutomaticRadiosOfOneGroupExcludeEachOther) {
  Click(1077);
  Click(1078);
  EXPECT_EQ(window_->GetCheck(1077), 0);
  EXPECT_EQ(window_->GetCheck(1078), 1);
  // The program may clear the checked one, leaving none checked.
  window_->SetCheck(1078, 0);
  EXPECT_EQ(window_->GetCheck(1078), 0);
  EXPECT_EQ(window_->GetCheck(1077), 0);
  // The manual radio outside the group is untouched by the group's clicks.
  window_->SetCheck(1003, 1);
  Click(1077);
  EXPECT_EQ(window_->GetCheck(1003), 1);
}

TEST_F(ButtonTest, StandardButtonsAndKeysGoToOkAndCancel) {
  Click(1);
  Click(2);
  auto* edit = Control<QLineEdit>(1026);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_THAT(dialog_->Lines("OK"), ElementsAre("OK", "OK"));
  EXPECT_THAT(dialog_->Lines("Cancel"), ElementsAre("Cancel", "Cancel"));
  EXPECT_TRUE(dialog_->Lines("Clicked").empty());
}

TEST_F(ButtonTest, CloseBoxAsksTheDialogInsteadOfClosing) {
  dialog_->endOnOkCancel = false;
  window_->close();
  EXPECT_THAT(dialog_->log, ElementsAre("Cancel"));
  EXPECT_TRUE(window_->isVisible());
}

}  // namespace
}  // namespace ombrel::ui::qt::tests
