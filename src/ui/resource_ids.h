// SPDX-License-Identifier: GPL-3.0-or-later
// Resource IDs of the dialogs' controls and the menu commands. They are
// fixed: the templates under resources/ use the same numbers.
#pragma once

namespace ombrel::ids {

// Main dialog (102).
inline constexpr int kConnectionGroup = 1090;
// Every ID listed for dialog 102 differs from the others; Window reaches a control by its ID
// alone, so two controls sharing one would be read and written as one.
inline constexpr int kDeviceList = 1000;
// The control protocol tests query this button as "control 102 1001"; a new value here changes
// what they address.
inline constexpr int kConnectButton = 1001;
inline constexpr int kSleepInductionGroup = 1044;
inline constexpr int kSleepInductionList = 1033;
inline constexpr int kLightTherapyGroup = 1084;
inline constexpr int kLightTherapyCheck = 1083;
inline constexpr int kAlarmGroup = 1087;
// The IDs follow no order that code could count on: the alarm hour edit and spin are 1026 and
// 1052. Each control is reached through its own constant, never by an offset from another.
inline constexpr int kAlarmHourEdit = 1026;
inline constexpr int kAlarmHourSpin = 1052;
inline constexpr int kAlarmColon = 1040;
inline constexpr int kAlarmMinuteEdit = 1047;
inline constexpr int kAlarmMinuteSpin = 1050;
inline constexpr int kAlarmOnCheck = 1075;
inline constexpr int kDawnCheck = 1076;
inline constexpr int kMelodyList = 1074;
inline constexpr int kMelodyTestButton = 1003;
inline constexpr int kClockGroup = 1088;
inline constexpr int kHourEdit = 1054;
inline constexpr int kHourSpin = 1055;
inline constexpr int kMinuteEdit = 1056;
inline constexpr int kMinuteSpin = 1057;
inline constexpr int kSecondEdit = 1058;
inline constexpr int kSecondSpin = 1059;
inline constexpr int kWeekdayList = 1068;
inline constexpr int kDayEdit = 1060;
inline constexpr int kDaySpin = 1061;
inline constexpr int kMonthEdit = 1064;
inline constexpr int kMonthSpin = 1065;
inline constexpr int kYearEdit = 1062;
inline constexpr int kYearSpin = 1063;
inline constexpr int kSystemTimeButton = 1069;

// Menu 132 and the system menu.
inline constexpr int kCmdFrench = 32774;
inline constexpr int kCmdGerman = 32775;
inline constexpr int kCmdEnglish = 32776;
inline constexpr int kCmdHungarian = 32779;
inline constexpr int kCmdItalian = 32780;
inline constexpr int kCmdSerbian = 32781;
// These two repeat the French and Serbian IDs and bound the span 32774..32781. The span also takes
// in 32777 and 32778, which no constant here names, and a language command given an ID outside it
// falls outside what they bound.
inline constexpr int kCmdLanguageFirst = 32774;
inline constexpr int kCmdLanguageLast = 32781;
inline constexpr int kCmdAbout = 32783;
inline constexpr int kCmdTest = 32784;
inline constexpr int kCmdParameters = 32786;
inline constexpr int kCmdPatient = 32787;
// A system command, not a menu-bar command: it comes through the item added to the system menu.
// The control parser refuses "menu 16" as not a menu command.
inline constexpr int kSysCmdAbout = 0x0010;

// About box (100).
inline constexpr int kAboutLibraryVersion = 1043;

// Hardware test dialog (101).
inline constexpr int kTestButton = 1123;
inline constexpr int kTestLeftFrame = 1125;
inline constexpr int kTestRightFrame = 1126;

// Parameters dialog (136).
inline constexpr int kLedTestCheck = 1100;
// These numbers sit between main-dialog IDs such as 1076 and 1083; which dialog a control belongs
// to is fixed by the templates, not by its number. The parser refuses "control 102 1123" because
// that ID belongs to dialog 101.
inline constexpr int kLedRgbRadio = 1077;
inline constexpr int kLedDawnRadio = 1078;
inline constexpr int kRedTrackbar = 1079;
inline constexpr int kGreenTrackbar = 1080;
inline constexpr int kBlueTrackbar = 1081;
inline constexpr int kRedTrackbarLabel = 1097;
inline constexpr int kGreenTrackbarLabel = 1098;
inline constexpr int kBlueTrackbarLabel = 1099;
inline constexpr int kRedEdit = 1070;
inline constexpr int kRedSpin = 1072;
inline constexpr int kRedLabel = 1101;
inline constexpr int kGreenEdit = 1073;
inline constexpr int kGreenSpin = 1082;
inline constexpr int kGreenLabel = 1102;
inline constexpr int kBlueEdit = 1085;
inline constexpr int kBlueSpin = 1086;
inline constexpr int kBlueLabel = 1103;
inline constexpr int kIntensityGroup = 1115;
inline constexpr int kIntensityMinEdit = 1108;
inline constexpr int kIntensityMinSpin = 1112;
inline constexpr int kIntensityMinLabel = 1113;
inline constexpr int kIntensityMaxEdit = 1109;
inline constexpr int kIntensityMaxSpin = 1111;
inline constexpr int kIntensityMaxLabel = 1114;
inline constexpr int kLedTestGroup = 1089;
inline constexpr int kUsageGroup = 1092;
inline constexpr int kSleepInductionUsageLabel = 1104;
inline constexpr int kSleepInductionUsageText = 1106;
inline constexpr int kLightTherapyUsageLabel = 1105;
inline constexpr int kLightTherapyUsageText = 1107;
inline constexpr int kUsageResetButton = 1071;
inline constexpr int kBatteryGroup = 1116;
inline constexpr int kConnectionCountLabel = 1117;
inline constexpr int kConnectionCountText = 1119;
inline constexpr int kFullChargeCountLabel = 1121;
inline constexpr int kFullChargeCountText = 1120;
inline constexpr int kBatteryResetButton = 1093;

// Patient dialog (138).
inline constexpr int kSleepInductionRecordList = 1127;
inline constexpr int kLightTherapyRecordList = 1130;
inline constexpr int kEllipsisButton = 1128;
inline constexpr int kSaveButton = 1129;
inline constexpr int kHiddenEdit = 1132;
inline constexpr int kSleepInductionDeviceCount = 1134;
inline constexpr int kLightTherapyDeviceCount = 1135;
inline constexpr int kSleepInductionReceivedCount = 1136;
inline constexpr int kLightTherapyReceivedCount = 1137;
inline constexpr int kDataButton = 1138;
inline constexpr int kEraseSleepInductionButton = 1139;
inline constexpr int kEraseLightTherapyButton = 1140;
inline constexpr int kHistoryButton = 1141;

// Timers.
inline constexpr int kMainTimer = 0;
inline constexpr int kTestTimer = 1;
inline constexpr int kPatientTimer = 2;
// One period serves all three timers. The Qt schedulers bring timers onto one wake-up only when
// their periods are equal, so a different period here would give that timer wake-ups of its own.
inline constexpr int kTimerPeriodMs = 10;

}  // namespace ombrel::ids
