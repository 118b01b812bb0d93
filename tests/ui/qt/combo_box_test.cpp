// SPDX-License-Identifier: GPL-3.0-or-later
// Drop-down lists: CBN_DROPDOWN before the list shows (so the dialog can
// fill it), CBN_CLOSEUP however it closes, CBN_SELCHANGE for the user's
// choice only; a selection outside the list clears it.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <ostream>

#include "ui/qt/dialog_combo_box.h"
#include "ui/qt/qt_window_test.h"

namespace ombrel::ui::qt::tests {
namespace {

using ::testing::ElementsAre;

// Three controls: empty combo box 1000, weekday combo box 1068 with seven items at indices 0 to 6,
// and empty list box 1127.
constexpr char kLists[] = R"(
  {"id": 1000, "kind": "combobox", "rect": [10, 10, 150, 30]},
  {"id": 1068, "kind": "combobox", "items": ["Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"], "rect": [10, 30, 69, 12]},
  {"id": 1127, "kind": "listbox", "rect": [10, 50, 170, 46]})";

class ComboBoxTest : public QtWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ShowTemplate(DialogJson(kLists)));
    weekdays_ = Control<DialogComboBox>(1068);
    ASSERT_NE(weekdays_, nullptr);
    // Showing the template may already log notices; clearing the log lets each test expect exactly
    // the notices it causes.
    dialog_->log.clear();
  }

  DialogComboBox* weekdays_ = nullptr;
};

TEST_F(ComboBoxTest, DropDownComesBeforeTheListShowsAndCloseUpAfter) {
  // Starts true so that a missing DropDown notice also fails the check, not only a list that was
  // already visible.
  bool listShownAtDropDown = true;
  dialog_->onNotify = [&](Notify code, ControlId) {
    if (code == Notify::DropDown) listShownAtDropDown = weekdays_->view()->isVisible();
  };
  QTest::mouseClick(weekdays_, Qt::LeftButton);
  EXPECT_FALSE(listShownAtDropDown);
  EXPECT_TRUE(window_->IsDroppedDown(1068));
  EXPECT_TRUE(weekdays_->view()->isVisible());

  QTest::keyClick(weekdays_->view(), Qt::Key_Escape);
  // A cancel closes up once its key has been handled.
  QCoreApplication::processEvents();
  EXPECT_FALSE(window_->IsDroppedDown(1068));
  // A cancelled list logs exactly DropDown then CloseUp, with no SelChange.
  EXPECT_THAT(dialog_->log, ElementsAre("DropDown 1068", "CloseUp 1068"));
}

TEST_F(ComboBoxTest, UsersChoiceRaisesSelChangeButTheProgramsDoesNot) {
  // Selecting from the program logs nothing, as the empty log shows.
  window_->SetCurSel(1068, 2);
  EXPECT_TRUE(dialog_->log.empty());

  weekdays_->showPopup();
  QTest::keyClick(weekdays_->view(), Qt::Key_Down);
  QTest::keyClick(weekdays_->view(), Qt::Key_Return);
  EXPECT_EQ(window_->GetCurSel(1068), 3);
  EXPECT_EQ(window_->GetText(1068), "Mercredi");
  // Down from entry 2 chooses 3, "Mercredi", and the choice is announced after CloseUp, not before
  // it.
  EXPECT_THAT(dialog_->log, ElementsAre("DropDown 1068", "CloseUp 1068", "SelChange 1068"));

  // Arrow keys on the closed box choose too.
  dialog_->log.clear();
  // The closed box takes the key only while it has focus; Down then moves the selection from 3 to
  // 4.
  weekdays_->setFocus();
  QTest::keyClick(weekdays_, Qt::Key_Down);
  EXPECT_EQ(window_->GetCurSel(1068), 4);
  EXPECT_THAT(dialog_->log, ElementsAre("SelChange 1068"));
}

TEST_F(ComboBoxTest, DialogFillsAnEmptyListOnDropDown) {
  // The dialog fills only list 1000 and only on DropDown, so the two items exist before the list
  // is shown.
  dialog_->onNotify = [this](Notify code, ControlId id) {
    if (code == Notify::DropDown && id == 1000) {
      window_->ResetContent(1000);
      window_->AddString(1000, "Ombrel 1");
      window_->AddString(1000, "Ombrel 2");
    }
  };
  auto* devices = Control<DialogComboBox>(1000);
  devices->showPopup();
  EXPECT_TRUE(devices->view()->isVisible());
  EXPECT_EQ(window_->GetCount(1000), 2);
  EXPECT_EQ(window_->GetItemText(1000, 1), "Ombrel 2");
  // Adding items selects none.
  EXPECT_EQ(window_->GetCurSel(1000), -1);
  devices->hidePopup();
  QCoreApplication::processEvents();
  EXPECT_THAT(dialog_->log, ElementsAre("DropDown 1000", "CloseUp 1000"));
}

// With no items the list never stays open, yet both notices are still logged in order.
TEST_F(ComboBoxTest, EmptyListDropsDownAndClosesAtOnce) {
  Control<DialogComboBox>(1000)->showPopup();
  EXPECT_FALSE(window_->IsDroppedDown(1000));
  EXPECT_THAT(dialog_->log, ElementsAre("DropDown 1000", "CloseUp 1000"));
}

// The device list rebuilds itself on CBN_DROPDOWN unless it is dropped down
// already; the box counts as closed until that notice has been handled.
void RebuildDeviceListUnlessDropped(QtDialogWindow& window) {
  // Because the box still counts as closed while DropDown is handled, this guard lets the rebuild
  // run on each user opening.
  if (window.IsDroppedDown(1000)) return;
  window.ResetContent(1000);
  window.AddString(1000, "Ombrel (1)");
  window.AddString(1000, "Ombrel Cabinet (2)");
  // Selects entry 1, "Ombrel Cabinet (2)", which the test reads back as the box's text.
  window.SetCurSel(1000, 1);
}

// `open` performs one of the user's ways of opening the list: a mouse click, F4 or Alt+Down.
struct Opening {
  const char* name;
  std::function<void(DialogComboBox*)> open;
};

void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.name; }

class OpeningTest : public ComboBoxTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(OpeningTest, ListIsRebuiltEachTimeTheUserOpensIt) {
  auto* devices = Control<DialogComboBox>(1000);
  // One entry before the list opens; two rows afterwards show that the rebuild ran.
  window_->AddString(1000, "Ombrel Cabinet (1)");
  window_->SetCurSel(1000, 0);
  // Starts true so that a DropDown notice that never arrives fails the check.
  bool droppedAtDropDown = true;
  dialog_->onNotify = [&](Notify code, ControlId id) {
    if (code != Notify::DropDown || id != 1000) return;
    droppedAtDropDown = window_->IsDroppedDown(1000);
    RebuildDeviceListUnlessDropped(*window_);
  };
  // The key openings reach the box only while it has focus.
  devices->setFocus();
  GetParam().open(devices);
  EXPECT_FALSE(droppedAtDropDown);
  EXPECT_TRUE(window_->IsDroppedDown(1000));
  EXPECT_TRUE(devices->view()->isVisible());
  EXPECT_EQ(devices->view()->model()->rowCount(), 2);
  EXPECT_EQ(window_->GetText(1000), "Ombrel Cabinet (2)");
  QTest::keyClick(devices->view(), Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_FALSE(window_->IsDroppedDown(1000));
}

INSTANTIATE_TEST_SUITE_P(
    DeviceList, OpeningTest,
    ::testing::Values(
        Opening{"MouseClick", [](DialogComboBox* box) { QTest::mouseClick(box, Qt::LeftButton); }},
        Opening{"F4", [](DialogComboBox* box) { QTest::keyClick(box, Qt::Key_F4); }},
        Opening{"AltDown",
                [](DialogComboBox* box) { QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier); }}),
    [](const auto& row) { return std::string(row.param.name); });

// `list` is the control, `index` the value passed to SetCurSel, and `selected` the index expected
// afterwards, with -1 meaning no selection.
struct SelectionCase {
  ControlId list;
  int index;
  int selected;
};

void PrintTo(const SelectionCase& selection, std::ostream* out) {
  *out << selection.list << " index " << selection.index;
}

class SelectionTest : public ComboBoxTest, public ::testing::WithParamInterface<SelectionCase> {
 protected:
  void SetUp() override {
    ComboBoxTest::SetUp();
    // Two lines make 0 and 1 the list box's only valid indices.
    for (const char* line : {"1. 05/03/17 - 22:50 - 30mn 00s", "2. 06/03/17 - 22:10 - 12mn 30s"}) {
      window_->AddString(1127, line);
    }
  }
};

TEST_P(SelectionTest, SelectionOutsideTheListClearsIt) {
  const SelectionCase& selection = GetParam();
  // Selecting entry 1 first makes clearing visible: an index outside the list must leave -1, not
  // keep 1.
  window_->SetCurSel(selection.list, 1);
  window_->SetCurSel(selection.list, selection.index);
  EXPECT_EQ(window_->GetCurSel(selection.list), selection.selected);
  if (selection.selected < 0) {
    EXPECT_EQ(window_->GetText(selection.list), "");
  }
}

// List 1068 has seven items, so 6 is its last valid index and 7 and 255 clear it; list 1127 has
// two, so 2 clears it; -1 clears either.
INSTANTIATE_TEST_SUITE_P(Lists, SelectionTest,
                         ::testing::Values(SelectionCase{1068, 6, 6}, SelectionCase{1068, -1, -1},
                                           SelectionCase{1068, 7, -1}, SelectionCase{1068, 255, -1},
                                           SelectionCase{1127, 0, 0}, SelectionCase{1127, 2, -1},
                                           SelectionCase{1127, -1, -1}));

// What the pointer resting on an item of the open list shows, as Qt asks the view for it.
QString TipOver(QAbstractItemView& view, int row) {
  // Hiding any earlier tip means visibility below can come only from this event.
  QToolTip::hideText();
  const QPoint centre = view.visualRect(view.model()->index(row, 0)).center();
  QHelpEvent rest(QEvent::ToolTip, centre, view.viewport()->mapToGlobal(centre));
  QCoreApplication::sendEvent(view.viewport(), &rest);
  // Returns an empty string when no tip is shown, for example over an item without one.
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(ComboBoxTest, AnItemsTipShowsWhileThePointerRestsOnItInTheOpenList) {
  auto* devices = Control<DialogComboBox>(1000);
  window_->AddString(1000, "Ombrel (1)");
  window_->AddString(1000, "Ombrel (2)");
  window_->SetItemTip(1000, 1, "VIRT-0002");
  // Index 2 lies past the two items, so this call must not give any item a tip.
  window_->SetItemTip(1000, 2, "no such item");
  QTest::mouseClick(devices, Qt::LeftButton);
  ASSERT_TRUE(devices->view()->isVisible());
  EXPECT_EQ(TipOver(*devices->view(), 0), QString());
  EXPECT_EQ(TipOver(*devices->view(), 1), QString("VIRT-0002"));
  QTest::keyClick(devices->view(), Qt::Key_Escape);

  // The tips go with the items.
  window_->ResetContent(1000);
  window_->AddString(1000, "Ombrel (1)");
  window_->AddString(1000, "Ombrel (2)");
  // The tip set on item 1 before the reset is gone from the re-added item 1.
  EXPECT_FALSE(devices->itemData(1, Qt::ToolTipRole).isValid());

  // List boxes show item tips the same way as the open drop-down list.
  window_->AddString(1127, "1. 05/03/17 - 22:50 - 30mn 00s");
  window_->SetItemTip(1127, 0, "listed");
  EXPECT_EQ(TipOver(*Control<QListWidget>(1127), 0), QString("listed"));
}

TEST_F(ComboBoxTest, ItemsOutsideTheListReadEmpty) {
  // Index 7 is one past the last weekday, and list 1127 has no items in this fixture.
  EXPECT_EQ(window_->GetItemText(1068, 7), "");
  EXPECT_EQ(window_->GetItemText(1068, -1), "");
  EXPECT_EQ(window_->GetItemText(1127, 0), "");
  EXPECT_EQ(window_->GetCount(1127), 0);
  // An id with no control is refused with -1.
  EXPECT_EQ(window_->AddString(4242, "nowhere"), -1);
}

}  // namespace
}  // namespace ombrel::ui::qt::tests
