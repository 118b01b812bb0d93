// SPDX-License-Identifier: GPL-3.0-or-later
// The item a drop-down list closes on is already selected when the dialog
// hears CBN_CLOSEUP: the device list connects the entry the user chose.
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <ostream>
#include <vector>

#include "ui/qt/dialog_combo_box.h"
#include "ui/qt/qt_window_test.h"

namespace ombrel::ui::qt::tests {
namespace {

// The template's only control is combo box 1000, given no items, so each test adds the same three
// entries itself and indices 0 to 2 name them.
constexpr char kDeviceList[] = R"({"id": 1000, "kind": "combobox", "rect": [10, 10, 150, 30]})";

// One closing of the open list: `name` becomes the case's test name, `keys` are clicked on the
// list in order, and `selectedAtCloseUp` is the index expected both while CloseUp is handled and
// after the list has closed.
struct Closing {
  const char* name;
  std::vector<Qt::Key> keys;
  int selectedAtCloseUp;
};

class ComboBoxChoiceTest : public QtWindowTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(ComboBoxChoiceTest, CloseUpSeesTheChosenEntry) {
  ASSERT_TRUE(ShowTemplate(DialogJson(kDeviceList)));
  for (const char* entry : {"Ombrel (1)", "Ombrel Cabinet (2)", "Ombrel (3)"}) {
    window_->AddString(1000, entry);
  }
  window_->SetCurSel(1000, 0);
  // -2 is neither an index nor the -1 of no selection, so it survives only if no CloseUp notice
  // arrives, and the check below then fails.
  int selectedAtCloseUp = -2;
  // The handler reads the selection while the notice is being handled, so it records what the
  // dialog itself would see at close-up, not the state after it.
  dialog_->onNotify = [&](Notify code, ControlId) {
    if (code == Notify::CloseUp) selectedAtCloseUp = window_->GetCurSel(1000);
  };
  auto* devices = Control<DialogComboBox>(1000);
  devices->showPopup();
  ASSERT_TRUE(devices->view()->isVisible());
  // The keys go to the open list's view, which handles them while it is shown; for example, Down
  // then Return from entry 0 highlights entry 1 and chooses it.
  for (const Qt::Key key : GetParam().keys) QTest::keyClick(devices->view(), key);
  // A cancel closes up once its key has been handled.
  QCoreApplication::processEvents();
  EXPECT_FALSE(window_->IsDroppedDown(1000));
  // For EscapeKeepsTheSelection, Down highlights entry 1, but Escape cancels, so entry 0 stays
  // selected both at close-up and afterwards.
  EXPECT_EQ(selectedAtCloseUp, GetParam().selectedAtCloseUp);
  EXPECT_EQ(window_->GetCurSel(1000), GetParam().selectedAtCloseUp);
}

// The name generator returns each row's `name`, so a case reports as
// DeviceList/ComboBoxChoiceTest.CloseUpSeesTheChosenEntry/ReturnOnTheSecond.
INSTANTIATE_TEST_SUITE_P(
    DeviceList, ComboBoxChoiceTest,
    ::testing::Values(Closing{"ReturnOnTheSecond", {Qt::Key_Down, Qt::Key_Return}, 1},
                      Closing{"ReturnOnTheThird", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 2},
                      Closing{"ReturnOnTheSelected", {Qt::Key_Return}, 0},
                      Closing{"EscapeKeepsTheSelection", {Qt::Key_Down, Qt::Key_Escape}, 0}),
    [](const auto& row) { return std::string(row.param.name); });

// `selectedBefore` is the entry selected before the list opens; `byMouse` chooses the gone entry
// with a click, and `keys` are then clicked on the open list (empty for the click cases).
struct GoneChoice {
  const char* name;
  int selectedBefore;
  bool byMouse;
  std::vector<Qt::Key> keys;
};

// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const GoneChoice& choice, std::ostream* out) { *out << choice.name; }

class GoneDeviceChoiceTest : public QtWindowTest,
                             public ::testing::WithParamInterface<GoneChoice> {};

// The device list's close-up: the chosen device is gone, so the list is
// rebuilt without it and selects its first entry.
TEST_P(GoneDeviceChoiceTest, RebuildOnCloseUpShowsTheNewSelection) {
  const GoneChoice& choice = GetParam();
  ASSERT_TRUE(ShowTemplate(DialogJson(kDeviceList)));
  for (const char* entry : {"Ombrel (1)", "Ombrel Cabinet (2)", "Ombrel (3)"}) {
    window_->AddString(1000, entry);
  }
  window_->SetCurSel(1000, choice.selectedBefore);
  // Entry 1, "Ombrel Cabinet (2)", is the one treated as gone; every case closes the list on it,
  // whether by Down from 0, by Return on 1, or by a click.
  constexpr int kGoneEntry = 1;
  dialog_->onNotify = [this](Notify code, ControlId) {
    // The handler rebuilds only when the list closes on the gone entry; any other close-up leaves
    // the list untouched.
    if (code != Notify::CloseUp || window_->GetCurSel(1000) != kGoneEntry) return;
    window_->ResetContent(1000);
    window_->AddString(1000, "Ombrel (1)");
    window_->AddString(1000, "Ombrel (2)");
    window_->SetCurSel(1000, 0);
  };
  auto* devices = Control<DialogComboBox>(1000);
  devices->showPopup();
  QAbstractItemView* list = devices->view();
  ASSERT_TRUE(list->isVisible());
  if (choice.byMouse) {
    // A release soon after the list opened belongs to the opening click.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    // The centre of row 1's rectangle, in the viewport's coordinates, where the click below lands.
    const QPoint item = list->visualRect(list->model()->index(kGoneEntry, 0)).center();
    QTest::mouseMove(list->viewport(), item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
  }
  for (const Qt::Key key : choice.keys) QTest::keyClick(list, key);
  QCoreApplication::processEvents();
  EXPECT_FALSE(window_->IsDroppedDown(1000));
  EXPECT_FALSE(list->isVisible());
  // Two entries with entry 0 selected show that the rebuild made during the notice stood; had the
  // closing choice of index 1 been applied after it, the selection would read 1 and the text would
  // be "Ombrel (2)".
  EXPECT_EQ(window_->GetCount(1000), 2);
  EXPECT_EQ(window_->GetCurSel(1000), 0);
  EXPECT_EQ(window_->GetText(1000), "Ombrel (1)");
}

INSTANTIATE_TEST_SUITE_P(
    DeviceList, GoneDeviceChoiceTest,
    ::testing::Values(GoneChoice{"ReturnOnAnotherEntry", 0, false, {Qt::Key_Down, Qt::Key_Return}},
                      GoneChoice{"ReturnOnTheSelectedEntry", 1, false, {Qt::Key_Return}},
                      GoneChoice{"ClickOnAnotherEntry", 0, true, {}},
                      GoneChoice{"ClickOnTheSelectedEntry", 1, true, {}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ombrel::ui::qt::tests
