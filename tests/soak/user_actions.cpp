// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/user_actions.h"

#include <array>
#include <cstdio>
#include <vector>

#include "hardware_test/test_dialog.h"
#include "main_window/main_dialog.h"
#include "ui/resource_ids.h"

namespace ombrel::testing {
namespace {

using F = RecordField;

// An edit with its spin and the record fields typing or stepping it edits.
struct NumericControl {
  ui::ControlId edit;
  ui::ControlId spin;
  FieldSet edits;
};

// A button or list with the record fields a click or choice on it edits; an empty set, as for the
// connect button and the device list, edits none.
struct EditingControl {
  ui::ControlId id;
  FieldSet edits;
};

// The LED check and both LED radios all list this same set.
const FieldSet kLedTestFields{F::ledDawnMode, F::ledRgbMode, F::ledRed, F::ledGreen, F::ledBlue};

// Typing, pasting, clearing, spinning or arrowing any of these lists its fields; the year edit
// counts for both century and year.
const std::array<NumericControl, 8> kMainNumbers{{
    {ids::kAlarmHourEdit, ids::kAlarmHourSpin, {F::alarmHour}},
    {ids::kAlarmMinuteEdit, ids::kAlarmMinuteSpin, {F::alarmMinute}},
    {ids::kHourEdit, ids::kHourSpin, {F::clockHour}},
    {ids::kMinuteEdit, ids::kMinuteSpin, {F::clockMinute}},
    {ids::kSecondEdit, ids::kSecondSpin, {F::clockSecond}},
    {ids::kDayEdit, ids::kDaySpin, {F::clockDay}},
    {ids::kMonthEdit, ids::kMonthSpin, {F::clockMonth}},
    {ids::kYearEdit, ids::kYearSpin, {F::clockCentury, F::clockYear}},
}};

// The system-time button lists every clock field at once.
const std::array<EditingControl, 6> kMainButtons{{
    {ids::kConnectButton, {}},
    {ids::kLightTherapyCheck, {F::lightTherapyOn}},
    {ids::kAlarmOnCheck, {F::alarmFlags}},
    {ids::kDawnCheck, {F::dawnEnabled}},
    {ids::kMelodyTestButton, {F::melodyTestOn}},
    {ids::kSystemTimeButton, ClockFields()},
}};

const std::array<EditingControl, 4> kMainLists{{
    {ids::kDeviceList, {}},
    {ids::kSleepInductionList, {F::sleepInductionMinutes}},
    {ids::kMelodyList, {F::melodyIndex}},
    {ids::kWeekdayList, {F::clockWeekday}},
}};

// Each language command is listed as editing languageIndex.
constexpr std::array<int, 6> kLanguageCommands{ids::kCmdFrench,  ids::kCmdGerman,
                                               ids::kCmdEnglish, ids::kCmdItalian,
                                               ids::kCmdSerbian, ids::kCmdHungarian};

// Sent straight to the main window by ServiceCommand, even with a modal window in front.
constexpr std::array<int, 3> kServiceCommands{ids::kCmdTest, ids::kCmdParameters, ids::kCmdPatient};

const std::array<NumericControl, 5> kLevels{{
    {ids::kRedEdit, ids::kRedSpin, {F::ledRed}},
    {ids::kGreenEdit, ids::kGreenSpin, {F::ledGreen}},
    {ids::kBlueEdit, ids::kBlueSpin, {F::ledBlue}},
    {ids::kIntensityMaxEdit, ids::kIntensityMaxSpin, {F::intensityMaxPercent}},
    {ids::kIntensityMinEdit, ids::kIntensityMinSpin, {F::intensityMinPercent}},
}};

// The usage reset is listed as editing no field; the battery reset lists its two counters.
const std::array<EditingControl, 5> kParameterButtons{{
    {ids::kLedTestCheck, kLedTestFields},
    {ids::kLedRgbRadio, kLedTestFields},
    {ids::kLedDawnRadio, kLedTestFields},
    {ids::kUsageResetButton, {}},
    {ids::kBatteryResetButton, {F::batteryConnectionCount, F::batteryFullChargeCount}},
}};

// Used only as focus targets; no action here moves a trackbar.
constexpr std::array<ui::ControlId, 3> kTrackbars{ids::kRedTrackbar, ids::kGreenTrackbar,
                                                  ids::kBlueTrackbar};

// The hidden ones too: a click on them must be refused, not crash.
constexpr std::array<ui::ControlId, 5> kPatientButtons{
    ids::kEraseSleepInductionButton, ids::kEraseLightTherapyButton, ids::kEllipsisButton,
    ids::kSaveButton, ids::kDataButton};
constexpr std::array<ui::ControlId, 2> kPatientLists{ids::kSleepInductionRecordList,
                                                     ids::kLightTherapyRecordList};

// Texts typed and pasted: edges of every range, overflow, and what is no number.
const std::array<std::string, 40> kOddTexts{
    "0",          "1",          "7",          "9",
    "10",         "12",         "23",         "24",
    "31",         "32",         "59",         "60",
    "75",         "99",         "100",        "101",
    "255",        "256",        "1999",       "2000",
    "2024",       "2099",       "2100",       "2399",
    "2400",       "65535",      "65536",      "70000",
    "2147483647", "2147483648", "4294967296", "99999999999999999999999999",
    "",           "abc",        "-5",         "+7",
    " 12 ",       "0x1F",       "3.5",        "\xC3\xA9"};

// Shows every byte outside printable ASCII, and the quote and backslash, as \xHH, so a tab becomes
// \x09. Past 40 characters the text is cut and "..." added, so even a 2000-byte paste leaves a
// short log line.
std::string Printable(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
      shown += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown.size() > 40 ? shown.substr(0, 40) + "..." : shown;
}

std::string Quoted(const std::string& text) { return "\"" + Printable(text) + "\""; }

}  // namespace

bool UserActions::Chance(double probability) {
  return std::bernoulli_distribution(probability)(random_);
}

// Uniform over 0 to bound-1; bound must be at least 1, which is why FinishOpenList checks for an
// empty list first.
int UserActions::Below(int bound) {
  return std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

// 60% of the time one of kOddTexts; otherwise 1 to 24 random digits, and 24 digits exceed any
// 64-bit integer.
std::string UserActions::TypedText() {
  if (Chance(0.6)) return Pick(kOddTexts);
  std::string digits;
  const int length = 1 + Below(24);
  for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + Below(10));
  return digits;
}

// 70% of pastes are typed texts, so 42% of all pastes are odd texts; the other 30% are raw bytes.
std::string UserActions::PastedText() {
  if (Chance(0.7)) return TypedText();
  // Any bytes at all, NUL and broken UTF-8 included, sometimes very long.
  std::string bytes(static_cast<std::size_t>(Chance(0.1) ? 2000 : 1 + Below(30)), '\0');
  for (char& byte : bytes) byte = static_cast<char>(Below(256));
  return bytes;
}

// Half the picks are one unit up or down; 2, -5, 100 and -100 each come one time in eight.
int UserActions::SpinDelta() {
  // One unit mostly; held arrows give the accelerated steps of the tables.
  static constexpr std::array<int, 8> kDeltas{1, -1, 1, -1, 2, -5, 100, -100};
  return Pick(kDeltas);
}

// Acts on the topmost modal window, or on the main one when there is none; an open test dialog
// takes 20% of the actions instead. Any template not matched below is handled as the about box.
ActionOutcome UserActions::Next() {
  MemoryWindow* front = bench_.TopModal();
  if (front == nullptr) front = bench_.WindowOf(bench_.main());
  MemoryWindow* test = bench_.WindowOf(bench_.app().testDialog);
  // The modeless test dialog stays reachable beside a modal one.
  MemoryWindow* target = test != nullptr && Chance(0.2) ? test : front;
  // reached stays false, so TakeStep logs this as refused.
  if (target == nullptr) return {"no window to act on", {}, false};
  switch (target->templateId()) {
    case ui::kMainDialogId:
      return OnMain(*target);
    case ui::kParametersDialogId:
      return OnParameters(*target);
    case ui::kPatientDialogId:
      return OnPatient(*target);
    case ui::kTestDialogId:
      return OnTest(*target);
    default:
      return OnAbout(*target);
  }
}

ActionOutcome UserActions::ServiceCommand() {
  MemoryWindow* main = bench_.WindowOf(bench_.main());
  if (main == nullptr) return {"no main window", {}, false};
  const int command = Pick(kServiceCommands);
  return {"main SendCommand " + std::to_string(command), {}, main->SendCommand(command)};
}

// Enter, Escape and the close box come one in three each; of the callers, only OnTest adds edited
// fields.
ActionOutcome UserActions::Key(MemoryWindow& window, const std::string& name) {
  switch (Below(3)) {
    case 0:
      return {name + " Enter", {}, window.PressEnter()};
    case 1:
      return {name + " Escape", {}, window.PressEscape()};
    default:
      return {name + " CloseBox", {}, window.CloseBox()};
  }
}

// With no items, or one time in four, the list is closed unchosen and edits nothing. Otherwise a
// uniform index is chosen and the list's fields are listed as edited. An empty list must take the
// first branch, since Below(0) has no valid range.
ActionOutcome UserActions::FinishOpenList(MemoryWindow& window, ui::ControlId combo,
                                          const std::string& name, FieldSet edited) {
  const int items = static_cast<int>(window.Items(combo).size());
  if (items == 0 || Chance(0.25)) {
    return {name + " CloseUp " + std::to_string(combo), {}, window.CloseUp(combo)};
  }
  const int index = Below(items);
  return {name + " Choose " + std::to_string(combo) + " item " + std::to_string(index), edited,
          window.Choose(combo, index)};
}

// Roll bands out of 1000: type 170, paste 60, clear 30, spin 160, arrow key 50, focus 70, button
// click 160, bare DropDown 60, open-and-finish 140, language 60, about box 30, closing key 2, and
// focus on the connect button 8.
ActionOutcome UserActions::OnMain(MemoryWindow& main) {
  const std::string name = "main";
  // A click anywhere closes an open list first, so an open list takes the next action.
  for (const auto& list : kMainLists) {
    if (main.IsDroppedDown(list.id)) return FinishOpenList(main, list.id, name, list.edits);
  }
  // Disconnected, the user mostly goes for the device list: the soak wants a device.
  if (bench_.main().connected == 0 && Chance(0.3)) {
    if (!main.DropDown(ids::kDeviceList)) return {name + " DropDown 1000 refused", {}, false};
    return FinishOpenList(main, ids::kDeviceList, name + " DropDown+", {});
  }
  const int roll = Below(1000);
  // The control is drawn before the roll, so every branch uses up that draw, even those that touch
  // no edit.
  const auto& number = Pick(kMainNumbers);
  const std::string edit = std::to_string(number.edit);
  if (roll < 170) {
    const std::string text = TypedText();
    return {name + " Type " + edit + " " + Quoted(text), number.edits,
            main.Type(number.edit, text)};
  }
  if (roll < 230) {
    const std::string text = PastedText();
    return {name + " Paste " + edit + " " + Quoted(text), number.edits,
            main.Paste(number.edit, text)};
  }
  if (roll < 260) return {name + " Clear " + edit, number.edits, main.Clear(number.edit)};
  if (roll < 420) {
    const int delta = SpinDelta();
    return {name + " ClickSpin " + std::to_string(number.spin) + " " + std::to_string(delta),
            number.edits, main.ClickSpin(number.spin, delta)};
  }
  if (roll < 470) {
    const bool up = Chance(0.5);
    return {name + " ArrowKey " + edit + (up ? " Up" : " Down"), number.edits,
            main.PressArrowKey(number.edit, up ? ArrowKey::Up : ArrowKey::Down)};
  }
  if (roll < 540) {
    // Half the focus actions go to the picked edit and half to one of the lists.
    const ui::ControlId target = Chance(0.5) ? number.edit : Pick(kMainLists).id;
    return {name + " Focus " + std::to_string(target), {}, main.Focus(target)};
  }
  if (roll < 700) {
    const auto& button = Pick(kMainButtons);
    return {name + " Click " + std::to_string(button.id), button.edits, main.Click(button.id)};
  }
  if (roll < 760) {
    const auto& list = Pick(kMainLists);
    return {name + " DropDown " + std::to_string(list.id), {}, main.DropDown(list.id)};
  }
  if (roll < 900) {
    const auto& list = Pick(kMainLists);
    if (!main.DropDown(list.id)) {
      return {name + " DropDown " + std::to_string(list.id) + " refused", {}, false};
    }
    return FinishOpenList(main, list.id, name + " DropDown+", list.edits);
  }
  if (roll < 960) {
    const int command = Pick(kLanguageCommands);
    return {name + " MenuCommand " + std::to_string(command),
            {F::languageIndex},
            main.MenuCommand(command)};
  }
  if (roll < 975) return {name + " MenuCommand About", {}, main.MenuCommand(ids::kCmdAbout)};
  if (roll < 990) return {name + " SysCommand About", {}, main.SysCommand(ids::kSysCmdAbout)};
  // Ending the main dialog ends the run; the soak then starts a new one.
  if (roll < 992) return Key(main, name);
  return {name + " Focus 1001", {}, main.Focus(ids::kConnectButton)};
}

// The same pattern as OnMain, over the five level edits: type 17%, paste 6%, clear 3%, spin 22%,
// arrow 5%, focus on the edit or a trackbar 5%, button click 39%, closing key 3%.
ActionOutcome UserActions::OnParameters(MemoryWindow& parameters) {
  const std::string name = "parameters";
  const int roll = Below(1000);
  const auto& level = Pick(kLevels);
  const std::string edit = std::to_string(level.edit);
  if (roll < 170) {
    const std::string text = TypedText();
    return {name + " Type " + edit + " " + Quoted(text), level.edits,
            parameters.Type(level.edit, text)};
  }
  if (roll < 230) {
    const std::string text = PastedText();
    return {name + " Paste " + edit + " " + Quoted(text), level.edits,
            parameters.Paste(level.edit, text)};
  }
  if (roll < 260) return {name + " Clear " + edit, level.edits, parameters.Clear(level.edit)};
  if (roll < 480) {
    const int delta = SpinDelta();
    return {name + " ClickSpin " + std::to_string(level.spin) + " " + std::to_string(delta),
            level.edits, parameters.ClickSpin(level.spin, delta)};
  }
  if (roll < 530) {
    const bool up = Chance(0.5);
    return {name + " ArrowKey " + edit + (up ? " Up" : " Down"), level.edits,
            parameters.PressArrowKey(level.edit, up ? ArrowKey::Up : ArrowKey::Down)};
  }
  if (roll < 580) {
    const ui::ControlId target = Chance(0.5) ? level.edit : Pick(kTrackbars);
    return {name + " Focus " + std::to_string(target), {}, parameters.Focus(target)};
  }
  if (roll < 970) {
    const auto& button = Pick(kParameterButtons);
    return {name + " Click " + std::to_string(button.id), button.edits,
            parameters.Click(button.id)};
  }
  return Key(parameters, name);
}

// 40% click a button, 35% focus a list, 10% send pasted bytes to the hidden edit, 15% press a
// closing key; none of these is listed as editing a record field.
ActionOutcome UserActions::OnPatient(MemoryWindow& patient) {
  const std::string name = "patient";
  const int roll = Below(100);
  if (roll < 40) {
    const ui::ControlId button = Pick(kPatientButtons);
    return {name + " Click " + std::to_string(button), {}, patient.Click(button)};
  }
  if (roll < 75) {
    const ui::ControlId list = Pick(kPatientLists);
    return {name + " Focus " + std::to_string(list), {}, patient.Focus(list)};
  }
  if (roll < 85) {
    const std::string text = PastedText();
    return {name + " Type 1132 " + Quoted(text), {}, patient.Type(ids::kHiddenEdit, text)};
  }
  return Key(patient, name);
}

// 75% click the test button, 10% focus it, 15% press a closing key.
ActionOutcome UserActions::OnTest(MemoryWindow& test) {
  const std::string name = "test";
  const int roll = Below(100);
  if (roll < 75) return {name + " Click 1123", {}, test.Click(ids::kTestButton)};
  if (roll < 85) return {name + " Focus 1123", {}, test.Focus(ids::kTestButton)};
  // Closing during a test sends the abort value in testState.
  ActionOutcome outcome = Key(test, name);
  // Listed whether or not a test is running or the key was reached.
  outcome.edited = {F::testState};
  return outcome;
}

// 40% the OK button, otherwise a closing key.
ActionOutcome UserActions::OnAbout(MemoryWindow& about) {
  if (Chance(0.4)) return {"about Click OK", {}, about.Click(ui::IDOK)};
  return Key(about, "about");
}

}  // namespace ombrel::testing
