// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog templates and the menu built into the program: each loads and
// holds the controls its dialog addresses, with the kind and initial state
// the dialog relies on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ui/dialog_template.h"
#include "ui/resource_ids.h"

namespace ombrel::ui {
namespace {

// Checks the dialog and menu templates loaded by id through LoadDialogTemplate, LoadMenuTemplate
// and LoadResourceString. A parameterized test walks one TemplateCase per dialog. It compares the
// caption, size and font, then looks up each listed control by id and checks its kind; Expected
// pairs a control id with that kind. Further tests look at the order of controls, their styles,
// their disabled or hidden flags and the main menu's command order. Controls that are not listed
// go unchecked, so the lists name what each dialog must find, not everything a template holds.
struct Expected {
  ControlId id;
  ControlKind kind;
};

// One dialog's expected header values together with the controls that must be found in it.
struct TemplateCase {
  int id;
  const char* caption;
  int width, height;
  std::vector<Expected> controls;
};

// Lets gtest name a failing case by its dialog id instead of dumping the struct's bytes.
void PrintTo(const TemplateCase& expected, std::ostream* out) { *out << "dialog " << expected.id; }

class ShippedTemplateTest : public ::testing::TestWithParam<TemplateCase> {};

// A missing control stops the case at once and names its id; a wrong kind is reported, and the
// check goes on to the next control.
TEST_P(ShippedTemplateTest, LoadsWithTheControlsItsDialogAddresses) {
  const TemplateCase& expected = GetParam();
  const auto resource = LoadDialogTemplate(expected.id);
  ASSERT_TRUE(resource.has_value());
  EXPECT_EQ(resource->id, expected.id);
  EXPECT_EQ(resource->caption, expected.caption);
  EXPECT_EQ(resource->width, expected.width);
  EXPECT_EQ(resource->height, expected.height);
  // Every shipped dialog uses the same font name and size.
  EXPECT_EQ(resource->fontName, "Microsoft Sans Serif");
  EXPECT_EQ(resource->fontPointSize, 8);
  for (const Expected& control : expected.controls) {
    const ControlTemplate* found = resource->Find(control.id);
    ASSERT_NE(found, nullptr) << "control " << control.id;
    EXPECT_EQ(found->kind, control.kind) << "control " << control.id;
  }
}

using K = ControlKind;

// One case per dialog. Kinds are checked exactly as listed, so a control such as kConnectButton
// must load as a CheckBox, not a PushButton.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, ShippedTemplateTest,
    ::testing::Values(
        TemplateCase{kAboutDialogId, "About Ombrel", 253, 54,
                     {{ids::kAboutLibraryVersion, K::Static}, {IDOK, K::PushButton}}},
        TemplateCase{kTestDialogId, "Test hardware functions", 262, 160,
                     {{ids::kTestButton, K::PushButton},
                      {ids::kTestLeftFrame, K::Frame},
                      {ids::kTestRightFrame, K::Frame}}},
        TemplateCase{kMainDialogId, "OmbrelCR", 343, 239,
                     {{ids::kDeviceList, K::ComboBox},       {ids::kConnectButton, K::CheckBox},
                      {ids::kSleepInductionList, K::ComboBox}, {ids::kLightTherapyCheck, K::CheckBox},
                      {ids::kAlarmHourEdit, K::Edit},        {ids::kAlarmHourSpin, K::Spin},
                      {ids::kAlarmColon, K::Static},         {ids::kAlarmMinuteEdit, K::Edit},
                      {ids::kAlarmMinuteSpin, K::Spin},      {ids::kAlarmOnCheck, K::CheckBox},
                      {ids::kDawnCheck, K::CheckBox},        {ids::kMelodyList, K::ComboBox},
                      {ids::kMelodyTestButton, K::RadioButton}, {ids::kHourEdit, K::Edit},
                      {ids::kHourSpin, K::Spin},             {ids::kMinuteEdit, K::Edit},
                      {ids::kMinuteSpin, K::Spin},           {ids::kSecondEdit, K::Edit},
                      {ids::kSecondSpin, K::Spin},           {ids::kWeekdayList, K::ComboBox},
                      {ids::kDayEdit, K::Edit},              {ids::kDaySpin, K::Spin},
                      {ids::kMonthEdit, K::Edit},            {ids::kMonthSpin, K::Spin},
                      {ids::kYearEdit, K::Edit},             {ids::kYearSpin, K::Spin},
                      {ids::kSystemTimeButton, K::CheckBox}, {ids::kConnectionGroup, K::GroupBox}}},
        TemplateCase{kParametersDialogId, "Paramètres", 325, 190,
                     {{ids::kLedTestCheck, K::CheckBox},       {ids::kLedRgbRadio, K::RadioButton},
                      {ids::kLedDawnRadio, K::RadioButton},    {ids::kRedTrackbar, K::Trackbar},
                      {ids::kGreenTrackbar, K::Trackbar},      {ids::kBlueTrackbar, K::Trackbar},
                      {ids::kRedEdit, K::Edit},                {ids::kRedSpin, K::Spin},
                      {ids::kGreenEdit, K::Edit},              {ids::kGreenSpin, K::Spin},
                      {ids::kBlueEdit, K::Edit},               {ids::kBlueSpin, K::Spin},
                      {ids::kIntensityMinEdit, K::Edit},       {ids::kIntensityMinSpin, K::Spin},
                      {ids::kIntensityMaxEdit, K::Edit},       {ids::kIntensityMaxSpin, K::Spin},
                      {ids::kSleepInductionUsageText, K::Static},
                      {ids::kLightTherapyUsageText, K::Static},
                      {ids::kUsageResetButton, K::CheckBox},   {ids::kConnectionCountText, K::Static},
                      {ids::kFullChargeCountText, K::Static},  {ids::kBatteryResetButton, K::CheckBox}}},
        TemplateCase{kPatientDialogId, "OmbrelDoc", 331, 199,
                     {{ids::kSleepInductionRecordList, K::ListBox},
                      {ids::kLightTherapyRecordList, K::ListBox},
                      {ids::kEllipsisButton, K::PushButton}, {ids::kSaveButton, K::PushButton},
                      {ids::kHiddenEdit, K::Edit},
                      {ids::kSleepInductionDeviceCount, K::Static},
                      {ids::kLightTherapyDeviceCount, K::Static},
                      {ids::kSleepInductionReceivedCount, K::Static},
                      {ids::kLightTherapyReceivedCount, K::Static},
                      {ids::kDataButton, K::PushButton},
                      {ids::kEraseSleepInductionButton, K::PushButton},
                      {ids::kEraseLightTherapyButton, K::PushButton}}}));

// Collects the ids of all controls that pass the test. A set makes the comparison ignore order and
// counts a duplicate id once. Captureless lambdas convert to the function pointer.
std::set<ControlId> IdsWhere(const DialogTemplate& resource, bool (*test)(const ControlTemplate&)) {
  std::set<ControlId> found;
  for (const auto& control : resource.controls) {
    if (test(control)) found.insert(control.id);
  }
  return found;
}

// Only the main and parameters dialogs are scanned.
TEST(ShippedTemplates, EverySpinFollowsTheEditItSteps) {
  for (int id : {kMainDialogId, kParametersDialogId}) {
    const auto resource = LoadDialogTemplate(id);
    ASSERT_TRUE(resource.has_value());
    for (std::size_t i = 0; i < resource->controls.size(); ++i) {
      if (resource->controls[i].kind != ControlKind::Spin) continue;
      // A spin at index 0 would have no edit before it; asserting first also keeps i - 1 from
      // wrapping around.
      ASSERT_GT(i, 0u);
      // The edit a spin steps is the control right before it in template order.
      EXPECT_EQ(resource->controls[i - 1].kind, ControlKind::Edit)
          << "spin " << resource->controls[i].id << " of dialog " << id;
      // Every spin wraps around its range and answers the arrow keys.
      EXPECT_TRUE(resource->controls[i].HasStyle("wrap"));
      EXPECT_TRUE(resource->controls[i].HasStyle("arrowkeys"));
    }
  }
}

TEST(ShippedTemplates, ParametersDialogStartsWithTheLedTestControlsDisabled) {
  const auto resource = LoadDialogTemplate(kParametersDialogId);
  ASSERT_TRUE(resource.has_value());
  // The exact set: one extra disabled control, or one of these left enabled, fails the comparison.
  const std::set<ControlId> disabled{1077, 1078, 1079, 1080, 1081, 1070, 1072, 1073, 1082,
                                     1085, 1086, 1097, 1098, 1099, 1101, 1102, 1103};
  EXPECT_EQ(IdsWhere(*resource, [](const ControlTemplate& c) { return c.disabled; }), disabled);
  // The two modes form one group of automatic radio buttons.
  const ControlTemplate* rgb = resource->Find(ids::kLedRgbRadio);
  const ControlTemplate* dawn = resource->Find(ids::kLedDawnRadio);
  EXPECT_TRUE(rgb->HasStyle("group"));
  // A difference of one puts the dawn radio right after the RGB radio, so the group that starts at
  // RGB takes it in.
  EXPECT_EQ(dawn - rgb, 1);
  EXPECT_FALSE(rgb->HasStyle("manual") || dawn->HasStyle("manual"));
  // Only the red spin drops thousands grouping; green is checked as a spin that keeps it.
  EXPECT_TRUE(resource->Find(ids::kRedSpin)->HasStyle("nothousands"));
  EXPECT_FALSE(resource->Find(ids::kGreenSpin)->HasStyle("nothousands"));
  for (ControlId reset : {ids::kUsageResetButton, ids::kBatteryResetButton}) {
    EXPECT_TRUE(resource->Find(reset)->HasStyle("pushlike"));
    EXPECT_TRUE(resource->Find(reset)->HasStyle("manual"));
  }
}

TEST(ShippedTemplates, PatientDialogHidesItsUnusedControls) {
  const auto resource = LoadDialogTemplate(kPatientDialogId);
  ASSERT_TRUE(resource.has_value());
  const std::set<ControlId> hidden{ids::kEllipsisButton, ids::kSaveButton, ids::kHiddenEdit,
                                   ids::kDataButton};
  // The exact set of hidden controls; any other hidden control fails the comparison.
  EXPECT_EQ(IdsWhere(*resource, [](const ControlTemplate& c) { return c.hidden; }), hidden);
  // This style belongs to the dialog itself, checked through the resource's own HasStyle, not a
  // control's.
  EXPECT_TRUE(resource->HasStyle("minimizebox"));
}

TEST(ShippedTemplates, AboutBoxShowsTheApplicationIcon) {
  const auto resource = LoadDialogTemplate(kAboutDialogId);
  ASSERT_TRUE(resource.has_value());
  // Finds the first control of kind Icon; its text holds the icon id written in decimal.
  const auto icon = std::find_if(resource->controls.begin(), resource->controls.end(),
                                 [](const ControlTemplate& c) { return c.kind == ControlKind::Icon; });
  ASSERT_NE(icon, resource->controls.end());
  EXPECT_EQ(icon->text, std::to_string(kIconId));
  EXPECT_EQ(resource->Find(ids::kAboutLibraryVersion)->text, "Major.Minor");
  EXPECT_TRUE(resource->Find(IDOK)->HasStyle("default"));
}

TEST(ShippedTemplates, MainDialogCarriesTheMenuWithItsCommands) {
  const auto resource = LoadDialogTemplate(kMainDialogId);
  ASSERT_TRUE(resource.has_value());
  EXPECT_TRUE(resource->HasStyle("sysmenu"));
  // Asserted, because a menu loaded under any other id would not be the one the dialog uses.
  ASSERT_EQ(resource->menuId, kMainMenuId);
  const auto menu = LoadMenuTemplate(kMainMenuId);
  ASSERT_TRUE(menu.has_value());
  std::vector<int> commands;
  // Each item's popup commands are taken before the item's own, and a command of 0 means the item
  // has none. The list therefore follows menu order, popup entries first.
  for (const auto& item : menu->items) {
    for (const auto& child : item.popup) commands.push_back(child.command);
    if (item.command != 0) commands.push_back(item.command);
  }
  EXPECT_THAT(commands, ::testing::ElementsAre(ids::kCmdFrench, ids::kCmdGerman, ids::kCmdEnglish,
                                               ids::kCmdItalian, ids::kCmdSerbian,
                                               ids::kCmdHungarian, ids::kCmdParameters,
                                               ids::kCmdTest, ids::kCmdPatient, ids::kCmdAbout));
  // Both strings must exist in the resources with some text.
  EXPECT_FALSE(LoadResourceString(kAboutStringId).empty());
  EXPECT_FALSE(LoadResourceString(kConnectFirstStringId).empty());
}

}  // namespace
}  // namespace ombrel::ui
