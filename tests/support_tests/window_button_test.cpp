// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks on check boxes, radio buttons and push buttons: which toggle
// themselves, what the dialog hears, and where Enter goes.
#include <array>
#include <string_view>
#include <vector>

#include "window_fixture.h"

namespace ombrel::testing {
namespace {

// There is one entry per click: the check state expected right after that click.
struct ClickCase {
  std::string_view name;
  int button;
  std::vector<int> checkAfterEachClick;
};

// An automatic check box goes 1, 0, 1, while manual buttons stay at 0. Every click still logs
// Clicked. The log is cleared before each click, so back() is that click's own entry.
TEST_F(WindowTest, AutomaticButtonsToggleManualOnesOnlyReport) {
  const std::array<ClickCase, 4> cases{{
      {"automatic check box", ids::kLightTherapyCheck, {1, 0, 1}},
      {"manual push-like check box", ids::kConnectButton, {0, 0}},
      {"manual push-like system-time button", ids::kSystemTimeButton, {0}},
      {"manual radio button", ids::kMelodyTestButton, {0, 0}},
  }};
  auto& window = Open(main);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const int expected : c.checkAfterEachClick) {
      log.clear();
      ASSERT_TRUE(window.Click(c.button));
      EXPECT_EQ(window.GetCheck(c.button), expected);
      EXPECT_EQ(log.back(), "Clicked " + std::to_string(c.button));
    }
  }
}

// The Clicked handler already reads the toggled state, 1, so the toggle happens before the dialog
// is notified.
TEST_F(WindowTest, HandlerSeesTheToggledState) {
  auto& window = Open(main);
  int seen = -1;
  main.onNotify = [&](ui::Notify, ui::ControlId id) { seen = main.window().GetCheck(id); };
  window.Click(ids::kAlarmOnCheck);
  EXPECT_EQ(seen, 1);
}

TEST_F(WindowTest, AutomaticRadioClearsTheAutomaticOnesOfItsGroupOnly) {
  auto& window = Open(sample);
  // The program checks C and D directly. Clicking A and then B leaves A cleared by B. Manual C and
  // D, which is in the second group, keep their checks.
  window.SetCheck(kRadioC, 1);
  window.SetCheck(kRadioD, 1);
  window.Click(kRadioA);
  window.Click(kRadioB);
  EXPECT_EQ(window.GetCheck(kRadioA), 0);
  EXPECT_EQ(window.GetCheck(kRadioB), 1);
  EXPECT_EQ(window.GetCheck(kRadioC), 1);  // manual: the program's to clear
  EXPECT_EQ(window.GetCheck(kRadioD), 1);  // another group
}

TEST_F(WindowTest, ProgramCheckIsOneForAnyNonZeroState) {
  auto& window = Open(main);
  // Any nonzero state written by the program reads back as 1, and program writes log nothing.
  window.SetCheck(ids::kLightTherapyCheck, 5);
  EXPECT_EQ(window.GetCheck(ids::kLightTherapyCheck), 1);
  EXPECT_TRUE(log.empty());
}

// In sample, Enter clicks button 30, the one styled "default". Once that button is disabled,
// PressEnter returns false and logs nothing. In main, Enter reaches OnOK, which destroys the
// window and ends the run with 1.
TEST_F(WindowTest, EnterClicksTheDefaultButtonElseReachesOnOK) {
  auto& sampleWindow = Open(sample);
  sampleWindow.PressEnter();
  EXPECT_EQ(log, (Log{"Clicked 30"}));
  log.clear();
  sampleWindow.Enable(kDefaultButton, false);
  EXPECT_FALSE(sampleWindow.PressEnter());
  EXPECT_TRUE(log.empty());

  auto& mainWindow = Open(main);
  mainWindow.PressEnter();
  EXPECT_EQ(log, (Log{"OK", "Destroy", "ended 1"}));
}

}  // namespace
}  // namespace ombrel::testing
