// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/setting_table.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>

#include "core/field_rules.h"
#include "core/language_texts.h"

namespace ombrel::core {
namespace {

using device::DeviceRecord;
using device::RecordField;

// The device clock goes on between the write and its read-back.
constexpr int kClockToleranceSeconds = 5;
// Longer digit runs are refused before they are read.
constexpr std::size_t kLongestNumber = 9;

// The position is languageIndex, matching the localisation tables. LanguageForCode matches these
// codes ignoring ASCII case.
constexpr std::array<std::string_view, localisation::kLanguageCount> kLanguageCodes{
    "fr", "de", "en", "it", "sr", "hu"};
// Each language's own name for itself, at the same positions as the codes.
constexpr std::array<std::string_view, localisation::kLanguageCount> kLanguageNames{
    "Français", "Deutsch", "English", "Italiano", "Srpski", "Magyar"};

// The record fields the clock setting covers. Its read-back compares only the weekday exactly; the
// time is compared through ClockSeconds.
const std::vector<RecordField> kClockFields{RecordField::clockYear,    RecordField::clockMonth,
                                            RecordField::clockDay,     RecordField::clockHour,
                                            RecordField::clockMinute,  RecordField::clockSecond,
                                            RecordField::clockWeekday, RecordField::clockCentury};
const std::vector<RecordField> kAlarmFields{RecordField::alarmHour, RecordField::alarmMinute,
                                            RecordField::alarmFlags, RecordField::dawnEnabled};
const std::vector<RecordField> kLedFields{RecordField::ledDawnMode, RecordField::ledRgbMode,
                                          RecordField::ledRed, RecordField::ledGreen,
                                          RecordField::ledBlue};
const std::vector<RecordField> kIntensityFields{RecordField::intensityMinPercent,
                                                RecordField::intensityMaxPercent};

// The four-iterator std::equal fails on unequal lengths. std::tolower folds one byte at a time, so
// in the C locale only ASCII letters fold, and UTF-8 accented letters must match exactly.
bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// c_encoding counts from 0 (Sunday) to 6 (Saturday), the LocalTime convention. An impossible date
// such as 31 April gives nullopt.
std::optional<int> WeekdayOf(int year, int month, int day) {
  using namespace std::chrono;
  const year_month_day date{std::chrono::year{year},
                            std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok()) return std::nullopt;
  return static_cast<int>(weekday{sys_days{date}}.c_encoding());
}

// The record's clock as seconds since the epoch, with the weekday ignored, so two records can be
// subtracted to get a drift.
long long ClockSeconds(const DeviceRecord& record) {
  using namespace std::chrono;
  const year_month_day date{
      std::chrono::year{fields::FullYear(record.clockCentury, record.clockYear)},
      std::chrono::month{record.clockMonth}, std::chrono::day{record.clockDay}};
  // An impossible date counts as day 0, which shows up in CheckReadBack as a drift of many years.
  const long long days = date.ok() ? sys_days{date}.time_since_epoch().count() : 0;
  return days * 86400LL + record.clockHour * 3600LL + record.clockMinute * 60LL +
         record.clockSecond;
}

// Keeps the low eight bits, so 300 becomes 44.
std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(value); }

}  // namespace

// There is no default branch: ledTest, and any value the switch does not list, gets the LED test
// layout.
const device::SettingsReport& ReportLayout(SettingReport report) {
  // clang-format off
  switch (report) {
    case SettingReport::clock: return device::kClockReport;
    case SettingReport::century: return device::kCenturyReport;
    case SettingReport::alarm: return device::kAlarmReport;
    case SettingReport::settings: return device::kSettingsReport;
    case SettingReport::ledTest: break;
  }
  // clang-format on
  return device::kLedTestReport;
}

// Built once, on the first call, and the row order fixes the order ReportOrder gives. Each row
// names the setting, the fields it writes (setting.fields) and the reports they travel in
// (setting.reports). Only the clock row ends with a tolerance, which covers the seconds that pass
// before the read-back.
const std::vector<Setting>& Settings() {
  using R = SettingReport;
  // One row a setting.
  // clang-format off
  static const std::vector<Setting> settings{
      // The weekday is exact; the time runs on.
      {"clock", "clock", {}, kClockFields, {R::clock, R::century}, {RecordField::clockWeekday},
       kClockToleranceSeconds},
      {"alarm", "alarm", {"on", "off", "dawn"}, kAlarmFields, {R::alarm}, kAlarmFields},
      {"language", "settings", {}, {RecordField::languageIndex}, {R::settings},
       {RecordField::languageIndex}},
      {"sleep-induction", "settings", {}, {RecordField::sleepInductionMinutes}, {R::settings},
       {RecordField::sleepInductionMinutes}},
      {"melody", "settings", {}, {RecordField::melodyIndex}, {R::settings},
       {RecordField::melodyIndex}},
      {"light-therapy", "settings", {}, {RecordField::lightTherapyOn}, {R::settings},
       {RecordField::lightTherapyOn}},
      {"led", "led_test", {"red", "green", "blue"}, kLedFields, {R::settings, R::ledTest},
       kLedFields},
      {"intensity", "settings", {"min", "max"}, kIntensityFields, {R::settings}, kIntensityFields},
  };
  // clang-format on
  return settings;
}

// An exact, case-sensitive match on the row name, with nullptr for an unknown name. The pointer
// points into the static table, so it stays valid for the whole run.
const Setting* FindSetting(std::string_view name) {
  for (const Setting& setting : Settings()) {
    if (setting.name == name) return &setting;
  }
  return nullptr;
}

// Reports in order of first appearance across the rows, with duplicates dropped. The result is
// clock, century, alarm, settings, ledTest, since the led row's settings entry is already listed.
const std::vector<SettingReport>& ReportOrder() {
  static const std::vector<SettingReport> order = [] {
    std::vector<SettingReport> reports;
    for (const Setting& setting : Settings()) {
      for (SettingReport report : setting.reports) {
        if (std::find(reports.begin(), reports.end(), report) == reports.end()) {
          reports.push_back(report);
        }
      }
    }
    return reports;
  }();
  return order;
}

// Accepts one to nine digits with no sign or blanks, so the value always fits an int (at most
// 999999999). Leading zeros are accepted: "07" reads 7.
std::optional<int> ParseWhole(std::string_view text, ValueRange range) {
  if (text.empty() || text.size() > kLongestNumber) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  const int value = static_cast<int>(fields::ParseUnsignedDecimal(text));
  if (!range.Contains(value)) return std::nullopt;
  return value;
}

// Only the exact lower-case words are accepted, so "On" is refused.
std::optional<bool> ParseOnOff(std::string_view text) {
  if (text == "on") return true;
  if (text == "off") return false;
  return std::nullopt;
}

// Requires exactly HH:MM with two digits each: "7:05" is refused by its length, and "24:00" by the
// hour range.
std::optional<HourMinute> ParseHourMinute(std::string_view text) {
  if (text.size() != 5 || text[2] != ':') return std::nullopt;
  const auto hour = ParseWhole(text.substr(0, 2), kHourRange);
  const auto minute = ParseWhole(text.substr(3, 2), kMinuteRange);
  if (!hour || !minute) return std::nullopt;
  return HourMinute{*hour, *minute};
}

// Only YYYY-MM-DDTHH:MM:SS, 19 characters, is accepted. Seconds stop at 59 here, and the weekday
// is always computed, never typed.
std::optional<main_window::LocalTime> ParseClockText(std::string_view text) {
  // Every field in its place.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  const auto year = ParseWhole(text.substr(0, 4), kYearRange);
  const auto month = ParseWhole(text.substr(5, 2), kMonthRange);
  const auto day = ParseWhole(text.substr(8, 2), kDayRange);
  const auto hour = ParseWhole(text.substr(11, 2), kHourRange);
  const auto minute = ParseWhole(text.substr(14, 2), kMinuteRange);
  const auto second = ParseWhole(text.substr(17, 2), kSecondRange);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  // Rejects day numbers the month lacks, such as 30 February, which the range checks let through.
  const auto weekday = WeekdayOf(*year, *month, *day);
  if (!weekday) return std::nullopt;
  return main_window::LocalTime{*year, *month, *day, *hour, *minute, *second, *weekday};
}

// The 0..255 range only bounds the number before the match. "15" parses but is not offered, so it
// is refused, while "010" gives 10.
std::optional<int> ParseSleepInduction(std::string_view text) {
  const std::optional<int> minutes = ParseWhole(text, {0, 255});
  const auto offered = SleepInductionMinutes();
  if (!minutes || std::find(offered.begin(), offered.end(), *minutes) == offered.end()) {
    return std::nullopt;
  }
  return minutes;
}

// Empty for a language outside 0..5, as in LanguageName below.
std::string_view LanguageCode(int language) {
  if (language < 0 || language >= localisation::kLanguageCount) return "";
  return kLanguageCodes[static_cast<std::size_t>(language)];
}

std::string_view LanguageName(int language) {
  if (language < 0 || language >= localisation::kLanguageCount) return "";
  return kLanguageNames[static_cast<std::size_t>(language)];
}

// Returns the first code equal to the text ignoring ASCII case, so "FR" gives 0.
std::optional<int> LanguageForCode(std::string_view code) {
  for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
    if (SameLetters(kLanguageCodes[i], code)) return static_cast<int>(i);
  }
  return std::nullopt;
}

// A number from 0 to 6 is taken as melodyIndex first.
std::optional<int> MelodyFor(std::string_view text) {
  if (const auto index = ParseWhole(text, {0, localisation::kMelodyCount - 1})) return index;
  // All-digit text outside that range is refused rather than looked up among the names.
  if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      })) {
    return std::nullopt;
  }
  // Otherwise a name from any language matches, ignoring ASCII case, and gives its position:
  // "swiss anthem" and "Hymne CH" both give 3. Empty text matches no name.
  for (int language = 0; language < localisation::kLanguageCount; ++language) {
    const auto names = localisation::MelodyNames(language);
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (SameLetters(names[i], text)) return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

// Tells a year outside the century byte's 2000..2399 apart from a time that is not a calendar time
// at all.
ClockFit FitsDeviceClock(const main_window::LocalTime& time) {
  using namespace std::chrono;
  const year_month_day date{std::chrono::year{time.year},
                            std::chrono::month{static_cast<unsigned>(time.month)},
                            std::chrono::day{static_cast<unsigned>(time.day)}};
  // A leap second is a time of the calendar; the device takes it as :59.
  const bool valid = date.ok() && kHourRange.Contains(time.hour) &&
                     kMinuteRange.Contains(time.minute) && time.second >= 0 && time.second <= 60 &&
                     time.weekday >= 0 && time.weekday <= 6;
  // The calendar check ran on the year whatever its range, so the two flags are independent.
  return {kYearRange.Contains(time.year), valid};
}

// A leap second (60) becomes 59; every other field passes unchanged.
main_window::LocalTime ClockForDevice(main_window::LocalTime time) {
  if (time.second > kSecondRange.upper) time.second = kSecondRange.upper;
  return time;
}

// On refusal the record is left untouched; otherwise the clamped time goes in, century included.
Refusal ApplyClock(const main_window::LocalTime& time, DeviceRecord& record) {
  if (!FitsDeviceClock(time).ok()) return Refusal::clockOutsideDevice;
  main_window::CopyToClock(ClockForDevice(time), record);
  return Refusal::none;
}

// Only kAlarmOnBit changes; the other flag bits are kept.
void SetAlarmOn(DeviceRecord& record, bool on) {
  record.alarmFlags =
      Byte(on ? record.alarmFlags | device::kAlarmOnBit : record.alarmFlags & ~device::kAlarmOnBit);
}

// The time is always written. The on state is applied before the dawn check, so a single change
// may switch the alarm on and ask for dawn together. When dawn is refused, the record already
// holds the new time and on state.
Refusal ApplyAlarm(const AlarmChange& change, DeviceRecord& record) {
  record.alarmHour = Byte(change.time.hour);
  record.alarmMinute = Byte(change.time.minute);
  if (change.on) SetAlarmOn(record, *change.on);
  if (change.dawn) {
    // The dialog offers the dawn check box only while the alarm is on.
    if ((record.alarmFlags & device::kAlarmOnBit) == 0) return Refusal::dawnNeedsAlarmOn;
    record.dawnEnabled = *change.dawn ? 1 : 0;
  }
  return Refusal::none;
}

// Writes the row's first field only, with no range check here; the value goes in as unsigned.
void ApplyByteSetting(const Setting& setting, int value, DeviceRecord& record) {
  device::SetFieldValue(record, setting.fields.front(), static_cast<unsigned>(value));
}

// The mode sets both mode bytes, and off clears both. Each level changes only when it is given,
// and red keeps all sixteen bits.
void ApplyLed(const LedChange& change, DeviceRecord& record) {
  record.ledDawnMode = change.mode == LedMode::dawn ? 1 : 0;
  record.ledRgbMode = change.mode == LedMode::rgb ? 1 : 0;
  if (change.red) record.ledRed = static_cast<std::uint16_t>(*change.red);
  if (change.green) record.ledGreen = Byte(*change.green);
  if (change.blue) record.ledBlue = Byte(*change.blue);
}

// Off sends only the LED test report; any other mode sends the led row's reports, settings then
// ledTest.
std::vector<SettingReport> LedReports(LedMode mode) {
  if (mode == LedMode::off) return {SettingReport::ledTest};
  return FindSetting("led")->reports;
}

IntensityResult ApplyIntensity(const IntensityChange& change, DeviceRecord& record) {
  // A missing limit comes from the record: with 20..80 stored, a lone minimum of 90 is refused and
  // the record is left unchanged. The 1..100 range is not checked here.
  const int minimum = change.minimum.value_or(record.intensityMinPercent);
  const int maximum = change.maximum.value_or(record.intensityMaxPercent);
  // Each limit stops at the other, so a lone value obeys the device's other one.
  if (minimum > maximum) return {Refusal::minimumAboveMaximum, minimum, maximum};
  record.intensityMinPercent = Byte(minimum);
  record.intensityMaxPercent = Byte(maximum);
  return {Refusal::none, minimum, maximum};
}

// Lists each exact field whose value differs between the written record and the one read back.
ReadBack CheckReadBack(const std::vector<RecordField>& exact, int clockToleranceSeconds,
                       const DeviceRecord& written, const DeviceRecord& readBack) {
  ReadBack result;
  for (RecordField field : exact) {
    const unsigned wrote = device::FieldValue(written, field);
    const unsigned read = device::FieldValue(readBack, field);
    if (wrote != read) result.differences.push_back({field, wrote, read});
  }
  // A negative tolerance skips the clock comparison.
  if (clockToleranceSeconds >= 0) {
    const long long drift = ClockSeconds(readBack) - ClockSeconds(written);
    // A read-back behind the write, or more than the tolerance ahead of it, is reported: 7 s ahead
    // with a tolerance of 5 sets clockDrift to 7.
    if (drift < 0 || drift > clockToleranceSeconds) result.clockDrift = drift;
  }
  return result;
}

}  // namespace ombrel::core
