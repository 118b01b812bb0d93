// SPDX-License-Identifier: GPL-3.0-or-later
// Spin clicks and arrow keys: focus to the edit, the dialog's say, the step
// and the plain integer the spin writes back.
#include <array>
#include <string_view>

#include "window_fixture.h"

namespace ombrel::testing {
namespace {

// Checks how a spin click or an arrow key steps the number in the spin's edit. The click first
// moves focus to the edit. The dialog's onDeltaPos handler then hears the spin's position and the
// step, and may refuse the step by returning non-zero. Unless refused, the spin writes its new
// position back as a plain integer. The SpinCase table covers the main dialog's wrapping spins,
// and each row gets a fresh RecordingDialog. The sample dialog covers a spin that stops at its end
// and writes thousands separators.
struct SpinCase {
  std::string_view name;
  int spin;
  int edit;
  ui::Range range;
  std::string_view shown;  // the edit's text before the click
  int delta;
  int position;            // what OnDeltaPos hears
  std::string_view after;  // the edit's text after the click
};

// In each row, position is the number read from the shown text when it lies in range. The after
// text has no leading zero, so "07" stepped up gives "8". Both ends wrap: "59" plus 1 gives "0",
// and "01" minus 1 gives "31". The year rows show that 2000 and 2025 are written without a
// thousands separator.
constexpr std::array<SpinCase, 7> kMainDialogSpins{{
    {"minute up", ids::kMinuteSpin, ids::kMinuteEdit, {0, 59}, "07", 1, 7, "8"},
    {"minute wraps up", ids::kMinuteSpin, ids::kMinuteEdit, {0, 59}, "59", 1, 59, "0"},
    {"alarm hour wraps down", ids::kAlarmHourSpin, ids::kAlarmHourEdit, {0, 23}, "00", -1, 0, "23"},
    {"day wraps down", ids::kDaySpin, ids::kDayEdit, {1, 31}, "01", -1, 1, "31"},
    {"year wraps without separator",
     ids::kYearSpin,
     ids::kYearEdit,
     {2000, 2399},
     "2399",
     1,
     2399,
     "2000"},
    {"year steps without separator",
     ids::kYearSpin,
     ids::kYearEdit,
     {2000, 2399},
     "2024",
     1,
     2024,
     "2025"},
    // Text out of range: the spin keeps the position it had (its lower end).
    {"typed text out of range", ids::kMinuteSpin, ids::kMinuteEdit, {0, 59}, "75", 1, 0, "1"},
}};

TEST_F(WindowTest, SpinStepsFromItsEditsNumberAndWritesAPlainInteger) {
  for (const auto& c : kMainDialogSpins) {
    SCOPED_TRACE(c.name);
    RecordingDialog dialog(system, ui::kMainDialogId, log);
    auto& window = Open(dialog);
    const int edit = c.edit;
    window.SetRange(c.spin, c.range.lower, c.range.upper);
    // The position starts at the lower end. So when the row's text lies out of range, the spin
    // keeps that position, which the last row relies on.
    window.SetPos(c.spin, c.range.lower);
    window.SetText(edit, c.shown);
    // The handler's two-digit text is overwritten by the spin's own.
    dialog.onDeltaPos = [&](ui::ControlId, ui::SpinStep) {
      dialog.window().SetText(edit, "05");
      return 0;
    };
    ASSERT_TRUE(window.ClickSpin(c.spin, c.delta));
    // Each entry reads "DeltaPos", then the spin id, the position heard and the step.
    EXPECT_EQ(log.back(), "DeltaPos " + std::to_string(c.spin) + " " + std::to_string(c.position) +
                              " " + std::to_string(c.delta));
    EXPECT_EQ(window.GetText(edit), c.after);
    EXPECT_EQ(window.focus(), edit);
  }
}

TEST_F(WindowTest, SpinClickFocusesItsEditFirst) {
  auto& window = Open(main);
  window.SetRange(ids::kSecondSpin, 0, 59);
  window.Focus(ids::kMinuteEdit);
  window.ClickSpin(ids::kSecondSpin, 1);
  // Focus leaves the minute edit and moves to the seconds edit before DeltaPos is sent. The empty
  // edit makes the position heard 0.
  EXPECT_EQ(log, (Log{"SetFocus 1056", "KillFocus 1056", "SetFocus 1058", "DeltaPos 1059 0 1"}));
}

TEST_F(WindowTest, RefusedStepLeavesPositionAndText) {
  auto& window = Open(main);
  window.SetRange(ids::kHourSpin, 0, 23);
  window.SetText(ids::kHourEdit, "05");
  // A non-zero return refuses the step. The text stays "05", and the position stays 5, the number
  // read from that text.
  main.onDeltaPos = [](ui::ControlId, ui::SpinStep) { return 1; };
  window.ClickSpin(ids::kHourSpin, 1);
  EXPECT_EQ(window.GetText(ids::kHourEdit), "05");
  EXPECT_EQ(window.GetPos(ids::kHourSpin), 5);
}

TEST_F(WindowTest, SpinWithoutWrapStopsAndLeavesTheHandlersText) {
  auto& window = Open(sample);
  window.SetRange(kSampleSpin, 0, 1500);
  // SetPos alone writes "1,500" into the edit. Because this spin does not wrap, a click at the top
  // leaves the position at 1500 and keeps the handler's text.
  window.SetPos(kSampleSpin, 1500);
  EXPECT_EQ(window.GetText(kSampleEdit), "1,500");
  sample.onDeltaPos = [&](ui::ControlId, ui::SpinStep) {
    sample.window().SetText(kSampleEdit, "top");
    return 0;
  };
  window.ClickSpin(kSampleSpin, 1);
  EXPECT_EQ(window.GetText(kSampleEdit), "top");
  EXPECT_EQ(window.GetPos(kSampleSpin), 1500);
}

TEST_F(WindowTest, ArrowKeysStepOnlyASpinThatTakesThem) {
  auto& mainWindow = Open(main);
  mainWindow.SetRange(ids::kAlarmMinuteSpin, 0, 59);
  mainWindow.SetText(ids::kAlarmMinuteEdit, "10");
  // Down on the alarm-minute edit steps its spin by -1, from 10 to 9. Focus is logged before the
  // step.
  ASSERT_TRUE(mainWindow.PressArrowKey(ids::kAlarmMinuteEdit, ArrowKey::Down));
  EXPECT_EQ(mainWindow.GetText(ids::kAlarmMinuteEdit), "9");
  EXPECT_EQ(log, (Log{"SetFocus 1047", "DeltaPos 1050 10 -1"}));

  auto& sampleWindow = Open(sample);
  // The sample's seconds edit has no spin that takes arrow keys, so the press returns false. The
  // log then shows only a focus change and no DeltaPos.
  EXPECT_FALSE(sampleWindow.PressArrowKey(kSecondEdit, ArrowKey::Up));
  EXPECT_EQ(log, (Log{"SetFocus 12"}));
}

}  // namespace
}  // namespace ombrel::testing
