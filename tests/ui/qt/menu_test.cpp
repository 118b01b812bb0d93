// SPDX-License-Identifier: GPL-3.0-or-later
// The main dialog's menu bar, addressed by command: radio marks that only
// the program moves, item operations, and an absent command left alone.
// The system-menu entry lives in the window's context menu.
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "ui/dialog_template.h"
#include "ui/qt/qt_window_test.h"
#include "ui/resource_ids.h"

namespace ombrel::ui::qt::tests {
namespace {

using ::testing::ElementsAre;

// What the menu bar shows: each item's text, "-" when disabled, "*" when
// checked, pop-ups with their items in brackets.
std::string Describe(const QList<QAction*>& actions) {
  std::string text;
  for (const QAction* action : actions) {
    // Separators leave no trace in the description, while every other item ends with a space, even
    // the last one inside a pop-up, which is why the expected strings read "&Magyar ]".
    if (action->isSeparator()) continue;
    text += action->text().toStdString();
    if (!action->isEnabled()) text += "-";
    if (action->isChecked()) text += "*";
    // Pop-ups are described recursively, so a nested pop-up would give nested brackets; a
    // disabled, checked item would end in "-*".
    if (action->menu() != nullptr) text += "[" + Describe(action->menu()->actions()) + "]";
    text += " ";
  }
  return text;
}

class MenuTest : public QtWindowTest {
 protected:
  void SetUp() override {
    // The main dialog is created through the window system, and its menu bar is then found as a
    // child widget of the window.
    ASSERT_TRUE(ShowResource(kMainDialogId));
    ASSERT_TRUE(window_->HasMenu());
    bar_ = window_->findChild<QMenuBar*>();
    ASSERT_NE(bar_, nullptr);
  }

  std::string Bar() const { return Describe(bar_->actions()); }

  QMenuBar* bar_ = nullptr;
};

TEST_F(MenuTest, BarFollowsTheMenuTemplate) {
  EXPECT_EQ(Bar(),
            "&Langue[&Français &Deutsch &English &Italiano &Srpski &Magyar ] "
            "&Paramètres...- &Test... Patient...- &A propos ");
}

TEST_F(MenuTest, ChoiceReachesTheDialogAndLeavesTheRadioMark) {
  // The program places the radio mark on English within the language range; the bar text is then
  // taken as the reference that later triggers must leave untouched.
  window_->CheckMenuRadioItem(ids::kCmdLanguageFirst, ids::kCmdLanguageLast, ids::kCmdEnglish);
  const std::string marked = Bar();
  EXPECT_NE(marked.find("&English* "), std::string::npos);

  // Neither another item nor the marked one moves the mark by its choice.
  for (int command : {ids::kCmdHungarian, ids::kCmdEnglish, ids::kCmdAbout}) {
    // Triggering sends the command to the dialog, which logs it; it must not move the mark, even
    // to the item triggered.
    window_->MenuAction(command)->trigger();
    EXPECT_EQ(Bar(), marked) << command;
  }
  // The three lines are the three triggered commands in loop order: Hungarian, English, About.
  EXPECT_THAT(dialog_->Lines("Command"), ElementsAre("Command 32779", "Command 32776",
                                                     "Command 32783"));

  // Only this call moves the mark: Magyar gains it and English loses it, so one item in the range
  // stays marked.
  window_->CheckMenuRadioItem(ids::kCmdLanguageFirst, ids::kCmdLanguageLast, ids::kCmdHungarian);
  EXPECT_NE(Bar().find("&English &Italiano &Srpski &Magyar* ]"), std::string::npos);
}

TEST_F(MenuTest, OperationsOnAnAbsentCommandChangeNothing) {
  window_->CheckMenuRadioItem(ids::kCmdLanguageFirst, ids::kCmdLanguageLast, ids::kCmdFrench);
  const std::string before = Bar();
  // No item in the menu carries this id, so each operation below must leave the bar text exactly
  // as before.
  constexpr int kAbsent = 40000;
  window_->CheckMenuRadioItem(ids::kCmdLanguageFirst, ids::kCmdLanguageLast, kAbsent);
  window_->ModifyMenu(kAbsent, "Nothing");
  window_->EnableMenuItem(kAbsent, false);
  window_->DeleteMenu(kAbsent);
  window_->DrawMenuBar();
  EXPECT_EQ(Bar(), before);

  // A deleted item is absent from then on.
  window_->DeleteMenu(ids::kCmdParameters);
  // After the deletion, renaming and enabling the same id find no item, so the deleted item does
  // not come back.
  window_->ModifyMenu(ids::kCmdParameters, "&Parameter...");
  window_->EnableMenuItem(ids::kCmdParameters, true);
  EXPECT_EQ(window_->MenuAction(ids::kCmdParameters), nullptr);
  EXPECT_EQ(Bar().find("Param"), std::string::npos);
}

TEST_F(MenuTest, StartUpMenuHoldsLanguageAndAboutOnly) {
  window_->CheckMenuRadioItem(ids::kCmdLanguageFirst, ids::kCmdLanguageLast, ids::kCmdFrench);
  for (int command : {ids::kCmdParameters, ids::kCmdTest, ids::kCmdPatient}) {
    window_->DeleteMenu(command);
  }
  // Deletions queued with deleteLater are processed now, so any item objects still waiting are
  // gone before the bar is read.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // With three items deleted, only the language pop-up with French marked and the About item
  // remain.
  EXPECT_EQ(Bar(), "&Langue[&Français* &Deutsch &English &Italiano &Srpski &Magyar ] &A propos ");
}

TEST_F(MenuTest, ModifyMenuResetsTheItemToEnabledAsWindowsDoes) {
  // The template shows Patient disabled ("Patient...-"); renaming it leaves it enabled until
  // EnableMenuItem disables it again.
  window_->ModifyMenu(ids::kCmdPatient, "Patient (DE)...");
  EXPECT_NE(Bar().find("Patient (DE)... "), std::string::npos);
  window_->EnableMenuItem(ids::kCmdPatient, false);
  EXPECT_NE(Bar().find("Patient (DE)...- "), std::string::npos);
}

TEST_F(MenuTest, SystemMenuEntrySitsInTheContextMenu) {
  ASSERT_TRUE(window_->HasSystemMenu());
  window_->AppendSystemMenuItem(ids::kSysCmdAbout, "&About Ombrel V5.4...");
  QMenu* menu = window_->systemMenu();
  // The event carries the point both relative to the client area and mapped to global coordinates,
  // and is sent straight to the client area, so no real mouse is needed.
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2),
                          window_->clientArea()->mapToGlobal(QPoint(2, 2)));
  QCoreApplication::sendEvent(window_->clientArea(), &click);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(Describe(menu->actions()), "&About Ombrel V5.4... ");
  // Triggering the entry delivers ids::kSysCmdAbout to OnSysCommand; the menu is hidden afterwards
  // so it does not stay open.
  menu->actions().back()->trigger();
  menu->hide();
  EXPECT_THAT(dialog_->Lines("SysCommand"), ElementsAre("SysCommand 16"));
}

TEST_F(QtWindowTest, WindowWithoutSystemMenuTakesNoEntry) {
  // Its styles hold "caption" but not "sysmenu", unlike DialogJson's template, and it has no menu.
  ASSERT_TRUE(ShowTemplate(R"({"id": 901, "size": [50, 20], "styles": ["caption"], "controls": []})"));
  EXPECT_FALSE(window_->HasSystemMenu());
  EXPECT_FALSE(window_->HasMenu());
  window_->AppendSystemMenuItem(ids::kSysCmdAbout, "&About");
  EXPECT_TRUE(window_->systemMenu()->actions().isEmpty());
  // Menu operations without a menu do nothing.
  window_->DeleteMenu(ids::kCmdAbout);
  EXPECT_EQ(window_->MenuAction(ids::kCmdAbout), nullptr);
}

}  // namespace
}  // namespace ombrel::ui::qt::tests
