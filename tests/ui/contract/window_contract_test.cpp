// SPDX-License-Identifier: GPL-3.0-or-later
// One contract, two window systems: every case runs on the in-memory window
// of the dialog tests and on the Qt binding, so what the dialog tests prove
// on the first holds on the second. The platform rules the dialogs rely on:
// the program's own text raises no change, the focus leaves before it
// enters, spins step and wrap from their edit's number, a list is announced
// before it shows and closed up with the choice made, a click reaches the
// control under it, and a modal run ends after the handler that ended it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support_tests/recording_dialog.h"
#include "ui/contract/window_driver.h"
#include "ui/dialog_template.h"

namespace ombrel::testing::contract {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Controls of the main dialog's template, which both systems load.
constexpr ui::ControlId kDeviceList = 1000;
constexpr ui::ControlId kConnectButton = 1001;  // push-like, "manual"
constexpr ui::ControlId kLightCheck = 1083;     // inside its group box
constexpr ui::ControlId kAlarmCheck = 1075;
constexpr ui::ControlId kMelodyTestRadio = 1003;  // "manual"
constexpr ui::ControlId kAlarmHourEdit = 1026;
constexpr ui::ControlId kAlarmMinuteEdit = 1047;
constexpr ui::ControlId kAlarmMinuteSpin = 1050;
constexpr ui::ControlId kHourEdit = 1054;
constexpr ui::ControlId kHourSpin = 1055;
constexpr ui::ControlId kMinuteEdit = 1056;
constexpr ui::ControlId kSecondEdit = 1058;
constexpr ui::ControlId kYearEdit = 1062;
constexpr ui::ControlId kYearSpin = 1063;  // "nothousands"

class WindowContractTest : public ::testing::TestWithParam<DriverFactory> {
 protected:
  ui::Window& OpenMain() {
    EXPECT_TRUE(driver_->Open(main_));
    log_.clear();
    return *main_.GetSafeWindow();
  }

  // The lines of the log that start with one of `kinds`.
  std::vector<std::string> Lines(std::initializer_list<std::string_view> kinds) const {
    std::vector<std::string> lines;
    std::copy_if(log_.begin(), log_.end(), std::back_inserter(lines), [&](const std::string& line) {
      return std::any_of(kinds.begin(), kinds.end(),
                         [&](std::string_view kind) { return line.starts_with(kind); });
    });
    return lines;
  }

  // Declared first: the dialogs hand their windows back to its system.
  std::unique_ptr<WindowDriver> driver_ = GetParam().make();
  Log log_;
  RecordingDialog main_{driver_->system(), ui::kMainDialogId, log_};
};

TEST_P(WindowContractTest, TextTheProgramSetsRaisesNoChangeWhileTypingDoes) {
  ui::Window& window = OpenMain();
  window.SetText(kHourEdit, "12");
  window.SetRange(kHourSpin, 0, 23);
  window.SetPos(kHourSpin, 7);
  EXPECT_EQ(window.GetText(kHourEdit), "7");
  EXPECT_THAT(Lines({"Change"}), ::testing::IsEmpty());

  // A digits-only edit refuses the letter; each key it takes is a change.
  driver_->TypeOver(kHourEdit, "2a3");
  EXPECT_EQ(window.GetText(kHourEdit), "23");
  EXPECT_THAT(Lines({"Change"}), ElementsAre("Change 1054", "Change 1054"));
}

TEST_P(WindowContractTest, FieldLeftHearsKillFocusBeforeFieldEnteredHearsSetFocus) {
  ui::Window& window = OpenMain();
  driver_->ClickInto(kHourEdit);
  driver_->ClickInto(kMinuteEdit);
  window.SetFocus(kSecondEdit);
  EXPECT_THAT(Lines({"SetFocus", "KillFocus"}),
              ElementsAre("SetFocus 1054", "KillFocus 1054", "SetFocus 1056", "KillFocus 1056",
                          "SetFocus 1058"));
}

// An edit and the spin attached to it.
struct Field {
  ui::ControlId edit;
  ui::ControlId spin;
};

constexpr Field kAlarmMinute{kAlarmMinuteEdit, kAlarmMinuteSpin};
constexpr Field kHour{kHourEdit, kHourSpin};
constexpr Field kYear{kYearEdit, kYearSpin};

enum class Gesture { ClickUp, ClickDown, KeyUp, KeyDown };

struct SpinCase {
  std::string_view name;
  Field field;
  ui::Range range;
  std::string_view shown;  // the edit's text before the step
  Gesture gesture;
  int delta;               // the step the dialog hears
  std::string_view after;  // the edit's text after the step
};

// Every spin has the red spin's table, 100 a step after 1 s held: a click
// or a key is a step at the start of a hold, so still one unit.
constexpr ui::SpinAccel kHundredsAfterASecond[] = {{1, 100}};

constexpr std::array<SpinCase, 6> kSpinCases{{
    {"minute steps up", kAlarmMinute, {0, 59}, "07", Gesture::ClickUp, 1, "8"},
    {"minute wraps up", kAlarmMinute, {0, 59}, "59", Gesture::ClickUp, 1, "0"},
    {"hour wraps down", kHour, {0, 23}, "00", Gesture::ClickDown, -1, "23"},
    {"year wraps up, no separator", kYear, {2000, 2399}, "2399", Gesture::ClickUp, 1, "2000"},
    {"arrow key steps up", kAlarmMinute, {0, 59}, "58", Gesture::KeyUp, 1, "59"},
    {"arrow key wraps down", kAlarmMinute, {0, 59}, "0", Gesture::KeyDown, -1, "59"},
}};

void Perform(WindowDriver& driver, Field field, Gesture gesture) {
  switch (gesture) {
    case Gesture::ClickUp:
      return driver.ClickSpinArrow(field.spin, Arrow::Up);
    case Gesture::ClickDown:
      return driver.ClickSpinArrow(field.spin, Arrow::Down);
    case Gesture::KeyUp:
      return driver.PressArrowKey(field.edit, Arrow::Up);
    case Gesture::KeyDown:
      return driver.PressArrowKey(field.edit, Arrow::Down);
  }
}

TEST_P(WindowContractTest, SpinFocusesItsEditThenStepsFromItsNumberWithWrap) {
  ui::Window& window = OpenMain();
  for (const SpinCase& c : kSpinCases) {
    SCOPED_TRACE(c.name);
    window.SetRange(c.field.spin, c.range.lower, c.range.upper);
    window.SetAccel(c.field.spin, kHundredsAfterASecond);
    window.SetText(c.field.edit, c.shown);
    window.SetFocus(kAlarmHourEdit);
    log_.clear();
    Perform(*driver_, c.field, c.gesture);
    const std::string heard = "DeltaPos " + std::to_string(c.field.spin) + " " +
                              std::to_string(std::stoi(std::string(c.shown))) + " " +
                              std::to_string(c.delta);
    EXPECT_THAT(log_,
                ElementsAre("KillFocus 1026", "SetFocus " + std::to_string(c.field.edit), heard));
    EXPECT_EQ(window.GetText(c.field.edit), c.after);
  }
}

TEST_P(WindowContractTest, RefusedStepLeavesTheTextAndThePosition) {
  ui::Window& window = OpenMain();
  window.SetRange(kHourSpin, 0, 23);
  window.SetText(kHourEdit, "04");
  main_.onDeltaPos = [](ui::ControlId, ui::SpinStep) { return 1; };
  driver_->ClickSpinArrow(kHourSpin, Arrow::Up);
  EXPECT_THAT(Lines({"DeltaPos"}), ElementsAre("DeltaPos 1055 4 1"));
  EXPECT_EQ(window.GetText(kHourEdit), "04");
  EXPECT_EQ(window.GetPos(kHourSpin), 4);
}

TEST_P(WindowContractTest, ListIsAnnouncedBeforeItShowsAndClosesUpWithTheChoiceMade) {
  ui::Window& window = OpenMain();
  bool droppedAtDropDown = true;
  int selectedAtCloseUp = -2;
  bool droppedAtCloseUp = true;
  main_.onNotify = [&](ui::Notify code, ui::ControlId id) {
    if (id != kDeviceList) return;
    if (code == ui::Notify::DropDown) {
      // The dialog rebuilds the list here; the user sees the new one.
      droppedAtDropDown = window.IsDroppedDown(kDeviceList);
      window.ResetContent(kDeviceList);
      window.AddString(kDeviceList, "Ombrel (1)");
      window.AddString(kDeviceList, "Ombrel Cabinet (2)");
      window.SetCurSel(kDeviceList, 0);
    } else if (code == ui::Notify::CloseUp) {
      selectedAtCloseUp = window.GetCurSel(kDeviceList);
      droppedAtCloseUp = window.IsDroppedDown(kDeviceList);
    }
  };
  driver_->OpenList(kDeviceList);
  EXPECT_FALSE(droppedAtDropDown);
  EXPECT_TRUE(window.IsDroppedDown(kDeviceList));
  EXPECT_EQ(window.GetCount(kDeviceList), 2);

  driver_->ChooseInList(kDeviceList, 1);
  EXPECT_EQ(selectedAtCloseUp, 1);
  EXPECT_FALSE(droppedAtCloseUp);
  EXPECT_EQ(window.GetText(kDeviceList), "Ombrel Cabinet (2)");
  // SelChange and CloseUp come in either order, as on the platform: Qt
  // closes up first, the in-memory window chooses first.
  const auto choice = Lines({"DropDown", "CloseUp", "SelChange"});
  ASSERT_EQ(choice.size(), 3u);
  EXPECT_EQ(choice.front(), "DropDown 1000");
  EXPECT_THAT(std::vector(choice.begin() + 1, choice.end()),
              UnorderedElementsAre("CloseUp 1000", "SelChange 1000"));

  log_.clear();
  driver_->OpenList(kDeviceList);
  driver_->CancelList(kDeviceList);
  EXPECT_EQ(selectedAtCloseUp, 0);
  EXPECT_FALSE(window.IsDroppedDown(kDeviceList));
  EXPECT_THAT(Lines({"DropDown", "CloseUp", "SelChange"}),
              ElementsAre("DropDown 1000", "CloseUp 1000"));
}

struct ClickCase {
  std::string_view name;
  ui::ControlId button;
  bool enabled;
  bool heard;  // the dialog hears Clicked
  int checkAfter;
};

constexpr std::array<ClickCase, 5> kClickCases{{
    {"automatic check box inside a group box", kLightCheck, true, true, 1},
    {"check box beside spins", kAlarmCheck, true, true, 1},
    {"manual push-like check box", kConnectButton, true, true, 0},
    {"manual radio button", kMelodyTestRadio, true, true, 0},
    {"disabled check box", kLightCheck, false, false, 0},
}};

TEST_P(WindowContractTest, ClickReachesTheControlUnderIt) {
  for (const ClickCase& c : kClickCases) {
    SCOPED_TRACE(c.name);
    RecordingDialog dialog(driver_->system(), ui::kMainDialogId, log_);
    ASSERT_TRUE(driver_->Open(dialog));
    ui::Window& window = *dialog.GetSafeWindow();
    window.Enable(c.button, c.enabled);
    log_.clear();
    driver_->Click(c.button);
    const std::vector<std::string> heard{"Clicked " + std::to_string(c.button)};
    EXPECT_EQ(Lines({"Clicked"}), c.heard ? heard : std::vector<std::string>{});
    EXPECT_EQ(window.GetCheck(c.button), c.checkAfter);
    dialog.DestroyWindow();
  }
}

// The one difference between the systems, kept on purpose: DoModal returns
// once the run has ended under Qt, as on the platform, but at once on the
// in-memory window, so a test can act on the dialog it opened. The dialogs
// therefore put everything that follows a run into DoModal's continuation,
// which runs at the same point on both.
TEST_P(WindowContractTest, ModalRunEndsAfterTheHandlerThatEndedIt) {
  main_.onNotify = [&](ui::Notify code, ui::ControlId id) {
    if (code != ui::Notify::Clicked || id != kLightCheck) return;
    main_.EndDialog(7);
    main_.Write(main_.GetSafeWindow() != nullptr ? "window still there" : "window gone");
  };
  driver_->RunModal(
      main_, [&] { driver_->Click(kLightCheck); },
      [&](int result) {
        log_.push_back("ended " + std::to_string(result) +
                       (main_.GetSafeWindow() == nullptr ? ", window gone" : ", window left"));
      },
      [&] { log_.push_back("after DoModal"); });
  const Log run{"Clicked 1083", "window still there", "Destroy", "ended 7, window gone"};
  Log expected = run;
  if (driver_->DoModalWaitsForTheRun()) {
    expected.push_back("after DoModal");
  } else {
    expected.insert(expected.begin(), "after DoModal");
  }
  EXPECT_EQ(log_, expected);
  EXPECT_EQ(main_.GetSafeWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(WindowSystems, WindowContractTest,
                         ::testing::Values(DriverFactory{"InMemory", MakeMemoryDriver},
                                           DriverFactory{"Qt", MakeQtDriver}),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace ombrel::testing::contract
