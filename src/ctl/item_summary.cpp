// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/item_summary.h"

#include <algorithm>

#include "ctl/device_state.h"
#include "ctl/device_words.h"
#include "core/field_rules.h"

namespace ombrel::ctl {
namespace {

using device::DeviceRecord;
using device::RecordField;

// While dawn is on, the device holds the alarm this much before the wake-up time.
constexpr int kDawnLeadMinutes = 10;

std::string OnOff(bool on) { return on ? "on" : "off"; }

// The casts feed TwoDigits, which pads each part: 7 and 5 give "07:05".
std::string HourMinute(int hour, int minute) {
  return fields::TwoDigits(static_cast<std::uint8_t>(hour)) + ":" +
         fields::TwoDigits(static_cast<std::uint8_t>(minute));
}

// 2 with a name "X" gives "2 (X)"; an empty name leaves "2".
std::string Named(int number, const std::string& name) {
  return name.empty() ? std::to_string(number) : std::to_string(number) + " (" + name + ")";
}

std::string ClockValue(const DeviceRecord& record) {
  const std::string weekday = WeekdayName(record.clockWeekday);
  // ClockText's "2017-03-05T22:50:07" is split at the 'T': the first ten characters are the date,
  // the time starts at index 11. An unknown weekday shows as "weekday N".
  const std::string clock = ClockText(record);
  // "Sunday 2017-03-05 22:50:07"
  return (weekday.empty() ? "weekday " + std::to_string(record.clockWeekday) : weekday) + " " +
         clock.substr(0, 10) + " " + clock.substr(11);
}

std::string AlarmValue(const DeviceRecord& record) {
  const bool on = (record.alarmFlags & device::kAlarmOnBit) != 0;
  std::string text = HourMinute(record.alarmHour, record.alarmMinute) + ", " + OnOff(on) +
                     ", dawn " + OnOff(record.dawnEnabled != 0);
  if (record.dawnEnabled != 0) {
    // The lead is taken off modulo a day, adding a full day first so the sum stays non-negative.
    // 00:05 gives 5 - 10 + 1440 = 1435, held at 23:55; 07:30 is held at 07:20.
    const int minutes = (record.alarmHour * 60 + record.alarmMinute - kDawnLeadMinutes + 24 * 60) %
                        (24 * 60);
    text += " (held at " + HourMinute(minutes / 60, minutes % 60) + ")";
  }
  return text;
}

std::string LanguageValue(const DeviceRecord& record) {
  const std::string_view code = LanguageCode(record.languageIndex);
  // An index with no code shows as "unknown (N)".
  if (code.empty()) return "unknown (" + std::to_string(record.languageIndex) + ")";
  return std::string(code) + " (" + LanguageName(record.languageIndex) + ")";
}

std::string LedValue(const DeviceRecord& record) {
  // RGB mode wins over dawn mode, as ProfileOf decides it.
  const std::string mode = record.ledRgbMode != 0 ? "rgb" : (record.ledDawnMode != 0 ? "dawn" : "off");
  return mode + ", red " + std::to_string(record.ledRed) + ", green " +
         std::to_string(record.ledGreen) + ", blue " + std::to_string(record.ledBlue);
}

std::string Duration(int days, int hours, int minutes) {
  // Only 1 takes "day"; every other count, 0 included, takes "days". 2, 3, 4 give "2 days 3 h 4
  // min".
  return std::to_string(days) + (days == 1 ? " day " : " days ") + std::to_string(hours) + " h " +
         std::to_string(minutes) + " min";
}

}  // namespace

const std::vector<SummaryItem>& SummaryItems() {
  // Each item names the group that must have been read for its line to show, and the fields it
  // covers. The group names must match StateGroups. The usage, battery and records items carry a
  // false flag the others omit.
  static const std::vector<SummaryItem> items{
      {"clock", "clock",
       {RecordField::clockYear, RecordField::clockMonth, RecordField::clockDay,
        RecordField::clockHour, RecordField::clockMinute, RecordField::clockSecond,
        RecordField::clockWeekday, RecordField::clockCentury}},
      {"alarm", "alarm",
       {RecordField::alarmHour, RecordField::alarmMinute, RecordField::alarmFlags,
        RecordField::dawnEnabled}},
      {"melody", "settings", {RecordField::melodyIndex}},
      {"language", "settings", {RecordField::languageIndex}},
      {"sleep-induction", "settings", {RecordField::sleepInductionMinutes}},
      {"light-therapy", "settings", {RecordField::lightTherapyOn}},
      {"led", "led_test",
       {RecordField::ledDawnMode, RecordField::ledRgbMode, RecordField::ledRed,
        RecordField::ledGreen, RecordField::ledBlue}},
      {"intensity", "settings", {RecordField::intensityMinPercent, RecordField::intensityMaxPercent}},
      {"usage", "usage",
       {RecordField::sleepInductionUsageDays, RecordField::sleepInductionUsageHours,
        RecordField::sleepInductionUsageMinutes, RecordField::lightTherapyUsageDays,
        RecordField::lightTherapyUsageHours, RecordField::lightTherapyUsageMinutes},
       false},
      {"battery", "settings",
       {RecordField::batteryConnectionCount, RecordField::batteryFullChargeCount}, false},
      {"records", "settings",
       {RecordField::sleepInductionRecordCount, RecordField::lightTherapyRecordCount}, false},
  };
  return items;
}

// Exact, case-sensitive match on the item name; nullptr for any other name.
const SummaryItem* FindSummaryItem(const std::string& name) {
  for (const SummaryItem& item : SummaryItems()) {
    if (item.name == name) return &item;
  }
  return nullptr;
}

// Each item's text is chosen by its name; a name not handled here gives an empty text.
std::string ItemValueText(const SummaryItem& item, const DeviceRecord& r) {
  if (item.name == "clock") return ClockValue(r);
  if (item.name == "alarm") return AlarmValue(r);
  if (item.name == "melody") return Named(r.melodyIndex, MelodyName(r.melodyIndex));
  if (item.name == "language") return LanguageValue(r);
  // Minutes as stored: "30 min".
  if (item.name == "sleep-induction") return std::to_string(r.sleepInductionMinutes) + " min";
  if (item.name == "light-therapy") return OnOff(r.lightTherapyOn != 0);
  if (item.name == "led") return LedValue(r);
  // Min 20 and max 80 give "20 % to 80 %".
  if (item.name == "intensity") {
    return std::to_string(r.intensityMinPercent) + " % to " + std::to_string(r.intensityMaxPercent) +
           " %";
  }
  if (item.name == "usage") {
    return "sleep induction " +
           Duration(r.sleepInductionUsageDays, r.sleepInductionUsageHours,
                    r.sleepInductionUsageMinutes) +
           ", light therapy " +
           Duration(r.lightTherapyUsageDays, r.lightTherapyUsageHours, r.lightTherapyUsageMinutes);
  }
  if (item.name == "battery") {
    return std::to_string(r.batteryConnectionCount) + " connections, " +
           std::to_string(r.batteryFullChargeCount) + " full charges";
  }
  if (item.name == "records") {
    return "sleep induction " + std::to_string(r.sleepInductionRecordCount) + ", light therapy " +
           std::to_string(r.lightTherapyRecordCount);
  }
  return "";
}

std::string ItemLine(const SummaryItem& item, const DeviceRecord& record) {
  // "alarm: 07:30, on, dawn off" followed by a newline.
  return item.name + ": " + ItemValueText(item, record) + "\n";
}

std::string SummaryText(const DeviceRecord& record, const std::vector<std::string>& unread) {
  std::string text;
  for (const SummaryItem& item : SummaryItems()) {
    // Items whose group was not read are left out. Several items share "settings", so one failed
    // group hides several lines.
    if (std::find(unread.begin(), unread.end(), item.group) == unread.end()) {
      text += ItemLine(item, record);
    }
  }
  // The unread groups follow, in the order given.
  for (const std::string& group : unread) text += "unread: " + group + "\n";
  return text;
}

}  // namespace ombrel::ctl
