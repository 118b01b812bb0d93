// SPDX-License-Identifier: GPL-3.0-or-later
// Up-down controls: a click focuses the buddy edit first, then asks the
// dialog (UDN_DELTAPOS) with the position read from the edit, then takes
// the step with wrap and writes the new position into the edit.
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <ostream>
#include <string>

#include "ui/qt/dialog_spin.h"
#include "ui/qt/qt_window_test.h"

namespace ombrel::ui::qt::tests {
namespace {

using ::testing::ElementsAre;

// Edits and spins come in pairs (1047/1050, 1062/1063, 1070/1082, 1085/1086); the first two pairs
// share one rect and are laid out side by side by their alignment; 1063 carries "nothousands" and
// 1086 lacks "wrap".
constexpr char kSpins[] = R"(
  {"id": 1047, "kind": "edit", "styles": ["number", "multiline", "center"], "rect": [10, 10, 33, 12]},
  {"id": 1050, "kind": "spin", "styles": ["wrap", "arrowkeys", "alignright"], "rect": [10, 10, 33, 12]},
  {"id": 1062, "kind": "edit", "styles": ["number", "multiline"], "rect": [60, 10, 38, 12]},
  {"id": 1063, "kind": "spin", "styles": ["wrap", "arrowkeys", "alignright", "nothousands"], "rect": [60, 10, 38, 12]},
  {"id": 1070, "kind": "edit", "styles": ["number", "multiline"], "rect": [110, 30, 39, 12]},
  {"id": 1082, "kind": "spin", "styles": ["wrap", "arrowkeys", "alignleft"], "rect": [110, 28, 11, 18]},
  {"id": 1085, "kind": "edit", "styles": ["number", "multiline"], "rect": [10, 50, 39, 12]},
  {"id": 1086, "kind": "spin", "styles": ["arrowkeys", "alignleft"], "rect": [10, 48, 11, 18]})";

// The direction's sign is also the sign of the delta expected in the DeltaPos line.
constexpr int kUp = 1;
constexpr int kDown = -1;

class SpinTest : public QtWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ShowTemplate(DialogJson(kSpins)));
    // Notifications raised while the window was built and activated are dropped, so each test sees
    // only its own.
    dialog_->log.clear();
  }

  // A mouse click on the spin's upper (up) or lower (down) arrow.
  void ClickArrow(ControlId spinId, int direction) {
    auto* spin = Control<DialogSpin>(spinId);
    ASSERT_NE(spin, nullptr);
    // A quarter of the height lands on the upper arrow and three quarters on the lower: for a spin
    // 12 px high, y is 3 or 9.
    const int y = direction > 0 ? spin->height() / 4 : spin->height() * 3 / 4;
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, y));
  }
};

// One step: the range set on the spin, the text put into its edit before the click, the arrow
// clicked, and the text and position expected afterwards.
struct WrapCase {
  ControlId edit;
  ControlId spin;
  Range range;
  const char* shown;
  int direction;
  const char* after;
};

// Names the case in test output, e.g. "1050 from 59 up".
void PrintTo(const WrapCase& step, std::ostream* out) {
  *out << step.spin << " from " << step.shown << (step.direction > 0 ? " up" : " down");
}

class SpinWrapTest : public SpinTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(SpinWrapTest, StepWrapsAtTheEndsAndShowsAPlainInteger) {
  const WrapCase& step = GetParam();
  // The range is set before the text so that the text is read against it.
  window_->SetRange(step.spin, step.range.lower, step.range.upper);
  window_->SetText(step.edit, step.shown);
  ClickArrow(step.spin, step.direction);
  EXPECT_EQ(window_->GetText(step.edit), step.after);
  EXPECT_EQ(std::to_string(window_->GetPos(step.spin)), step.after);
  // Exactly one DeltaPos, whose position is the edit's text before the step and whose delta is one
  // unit.
  ASSERT_EQ(dialog_->Lines("DeltaPos").size(), 1u);
  EXPECT_EQ(dialog_->Lines("DeltaPos").front(),
            "DeltaPos " + std::to_string(step.spin) + " " + step.shown +
                (step.direction > 0 ? " +1" : " -1"));
}

INSTANTIATE_TEST_SUITE_P(
    Spins, SpinWrapTest,
    ::testing::Values(WrapCase{1047, 1050, {0, 59}, "59", kUp, "0"},
                      WrapCase{1047, 1050, {0, 59}, "0", kDown, "59"},
                      WrapCase{1047, 1050, {0, 23}, "7", kUp, "8"},
                      WrapCase{1062, 1063, {2000, 2399}, "2399", kUp, "2000"},
                      WrapCase{1062, 1063, {2000, 2399}, "2000", kDown, "2399"},
                      WrapCase{1062, 1063, {2000, 2399}, "2099", kUp, "2100"},
                      // Without "wrap" the spin stops at the ends.
                      WrapCase{1085, 1086, {0, 255}, "255", kUp, "255"},
                      WrapCase{1085, 1086, {0, 255}, "0", kDown, "0"}));

TEST_F(SpinTest, ClickFocusesTheEditBeforeTheStep) {
  window_->SetRange(1050, 0, 59);
  // Focus is put on another edit first, so the log shows it leaving 1062 and reaching 1047 before
  // the step; the empty edit 1047 reads as position 0.
  window_->SetFocus(1062);
  dialog_->log.clear();
  ClickArrow(1050, kUp);
  EXPECT_TRUE(Control<QLineEdit>(1047)->hasFocus());
  EXPECT_THAT(dialog_->log, ElementsAre("KillFocus 1062", "SetFocus 1047", "DeltaPos 1050 0 +1"));
}

TEST_F(SpinTest, SpinRewritesTheDialogsTextWithItsOwnAndRaisesNoChange) {
  window_->SetRange(1050, 0, 59);
  window_->SetText(1047, "04");
  // During the step the dialog writes "05"; the spin then writes its own plain "5" over it, and
  // neither write raises a Change.
  dialog_->onDeltaPos = [this](ControlId, SpinStep step) {
    window_->SetText(1047, "0" + std::to_string(step.position + step.delta));
    return 0;
  };
  ClickArrow(1050, kUp);
  EXPECT_EQ(window_->GetText(1047), "5");
  EXPECT_TRUE(dialog_->Lines("Change").empty());
}

TEST_F(SpinTest, RefusedStepLeavesPositionAndText) {
  window_->SetRange(1050, 0, 59);
  window_->SetText(1047, "04");
  // A nonzero result refuses the step, so the text stays "04" and the position read from it stays
  // 4.
  dialog_->onDeltaPos = [](ControlId, SpinStep) { return 1; };
  ClickArrow(1050, kDown);
  EXPECT_EQ(window_->GetText(1047), "04");
  EXPECT_EQ(window_->GetPos(1050), 4);
}

TEST_F(SpinTest, TextThatIsNoPositionKeepsTheLastOne) {
  window_->SetRange(1050, 0, 59);
  window_->SetPos(1050, 7);
  EXPECT_EQ(window_->GetText(1047), "7");
  // "abc" is no number, "75" lies above 59 and "-3" below 0, so each leaves the last position, 7.
  for (const char* text : {"abc", "75", "-3"}) {
    window_->SetText(1047, text);
    EXPECT_EQ(window_->GetPos(1050), 7) << text;
  }
  // An empty edit reads as 0.
  window_->SetText(1047, "");
  EXPECT_EQ(window_->GetPos(1050), 0);
}

TEST_F(SpinTest, ArrowKeysInTheEditStep) {
  window_->SetRange(1050, 0, 59);
  window_->SetText(1047, "58");
  auto* edit = Control<QLineEdit>(1047);
  edit->setFocus();
  // The arrow keys step the buddy spin with the wrap: 58 up gives 59, 59 up wraps to 0, and 0 down
  // wraps back to 59.
  QTest::keyClick(edit, Qt::Key_Up);
  QTest::keyClick(edit, Qt::Key_Up);
  QTest::keyClick(edit, Qt::Key_Down);
  EXPECT_EQ(window_->GetText(1047), "59");
  EXPECT_THAT(dialog_->Lines("DeltaPos"),
              ElementsAre("DeltaPos 1050 58 +1", "DeltaPos 1050 59 +1", "DeltaPos 1050 0 -1"));
}

// One red-spin step, by a click or by an arrow key in edit 1070, with the position expected after
// it; the name names the test case.
struct RedStepCase {
  const char* name;
  int position;
  int direction;
  bool byKey;
  int after;
};

void PrintTo(const RedStepCase& step, std::ostream* out) { *out << step.name; }

class RedSpinStepTest : public SpinTest, public ::testing::WithParamInterface<RedStepCase> {};

// The red spin's table starts after 1 s: until then a step is one unit.
TEST_P(RedSpinStepTest, OneClickOrKeyMovesOneUnitWithTheWrap) {
  const RedStepCase& step = GetParam();
  // The full range 0..65535 with "wrap", so stepping down from 0 gives 65535 and up from 65535
  // gives 0.
  window_->SetRange(1082, 0, 65535);
  // One acceleration entry: after 1 s of holding, a step of 100 units.
  const SpinAccel red[] = {{1, 100}};
  window_->SetAccel(1082, red);
  window_->SetPos(1082, step.position);
  if (step.byKey) {
    auto* edit = Control<QLineEdit>(1070);
    edit->setFocus();
    QTest::keyClick(edit, step.direction > 0 ? Qt::Key_Up : Qt::Key_Down);
  } else {
    ClickArrow(1082, step.direction);
  }
  EXPECT_EQ(window_->GetPos(1082), step.after);
  EXPECT_THAT(dialog_->Lines("DeltaPos"),
              ElementsAre("DeltaPos 1082 " + std::to_string(step.position) +
                          (step.direction > 0 ? " +1" : " -1")));
}

INSTANTIATE_TEST_SUITE_P(Red, RedSpinStepTest,
                         ::testing::Values(RedStepCase{"ClickUp", 1000, kUp, false, 1001},
                                           RedStepCase{"ClickDown", 1000, kDown, false, 999},
                                           RedStepCase{"ClickDownFromZero", 0, kDown, false, 65535},
                                           RedStepCase{"ClickUpFromTheTop", 65535, kUp, false, 0},
                                           RedStepCase{"KeyUp", 1000, kUp, true, 1001},
                                           RedStepCase{"KeyDownFromZero", 0, kDown, true, 65535}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SpinTest, HeldArrowStepsByOneUntilTheTablesFirstEntryIsDue) {
  window_->SetRange(1082, 0, 65535);
  const SpinAccel red[] = {{1, 100}};
  window_->SetAccel(1082, red);
  window_->SetPos(1082, 1000);
  auto* spin = Control<DialogSpin>(1082);
  // Through the window, so that the application sees the button held.
  QWindow* frame = window_->windowHandle();
  const QPoint upper =
      frame->mapFromGlobal(spin->mapToGlobal(QPoint(spin->width() / 2, spin->height() / 4)));
  // Held until the table's step comes, however loaded the machine: the
  // entry falls due after a second of holding.
  constexpr int kPatienceMs = 10000;
  // The button is pressed and not released until a +100 step has been logged or the patience has
  // run out.
  QTest::mousePress(frame, Qt::LeftButton, {}, upper);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        const auto held = dialog_->Lines("DeltaPos");
        return !held.empty() && held.back().ends_with(" +100");
      },
      kPatienceMs));
  // The release goes to the same point as the press, ending the repeat.
  QTest::mouseRelease(frame, Qt::LeftButton, {}, upper);
  const auto steps = dialog_->Lines("DeltaPos");
  ASSERT_FALSE(steps.empty());
  // Held from 1000, the first step is always one unit.
  EXPECT_EQ(steps.front(), "DeltaPos 1082 1000 +1");
  EXPECT_THAT(steps.back(), ::testing::EndsWith(" +100"));
  // Ones first, then hundreds: the table's step never goes back to one while held.
  const auto hundred = [](const std::string& line) { return line.ends_with(" +100"); };
  // Every step before the first +100 must be +1, and every step from it on +100.
  const auto firstHundred = std::find_if(steps.begin(), steps.end(), hundred);
  EXPECT_TRUE(std::all_of(steps.begin(), firstHundred,
                          [](const std::string& line) { return line.ends_with(" +1"); }));
  EXPECT_TRUE(std::all_of(firstHundred, steps.end(), hundred));
}

TEST_F(SpinTest, ThousandsSeparatorOnlyWithoutNothousands) {
  // The separator is read from the system locale, so the expected text follows the machine's
  // locale.
  const QString separator = QLocale::system().groupSeparator();
  window_->SetRange(1082, 0, 65535);
  window_->SetPos(1082, 1233);
  ClickArrow(1082, kUp);
  // Spin 1082 lacks "nothousands", so 1233 up shows 1234 with the locale's group separator.
  EXPECT_EQ(QString::fromStdString(window_->GetText(1070)), "1" + separator + "234");
  // The separated text still reads as the position.
  ClickArrow(1082, kUp);
  // The next click reads the separated text back as 1234 and steps to 1235.
  EXPECT_EQ(window_->GetPos(1082), 1235);

  window_->SetRange(1063, 2000, 2399);
  window_->SetPos(1063, 2023);
  ClickArrow(1063, kUp);
  // Spin 1063 has "nothousands", so 2023 up shows "2024" with no separator.
  EXPECT_EQ(window_->GetText(1062), "2024");
}

TEST_F(SpinTest, AlignedSpinSitsInsideItsEditsPlace) {
  const QRect rightEdit = Control<QWidget>(1047)->geometry();
  const QRect rightSpin = Control<QWidget>(1050)->geometry();
  // Edit 1047 and spin 1050 were given one rect; with "alignright" the spin begins just past the
  // edit's right edge, at the edit's height.
  EXPECT_EQ(rightSpin.left(), rightEdit.right() + 1);
  EXPECT_EQ(rightSpin.height(), rightEdit.height());
  const QRect leftEdit = Control<QWidget>(1070)->geometry();
  const QRect leftSpin = Control<QWidget>(1082)->geometry();
  // With "alignleft" the edit begins just past the spin's right edge, and both tops match although
  // their template rects start at 30 and 28.
  EXPECT_EQ(leftEdit.left(), leftSpin.right() + 1);
  EXPECT_EQ(leftSpin.top(), leftEdit.top());
}

}  // namespace
}  // namespace ombrel::ui::qt::tests
