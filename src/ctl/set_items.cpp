// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/set_items.h"

#include <chrono>
#include <cstdlib>

#include "ctl/clock_range.h"
#include "ctl/device_words.h"
#include "core/field_rules.h"
#include "parameters/level_fields.h"

namespace ombrel::ctl {
namespace {

using device::DeviceRecord;
using device::RecordField;
using Options = std::map<std::string, std::string>;

// The intensity spins' interlocked ranges: the minimum from 1 to the
// maximum, the maximum from the minimum to 100.
constexpr int kLowestMinimumPercent = 1;
constexpr int kHighestPercent = 100;
constexpr const char* kComputerClock = "the computer's clock";
// The device clock goes on between the write and its read-back.
constexpr int kClockToleranceSeconds = 5;

constexpr std::size_t kRed = 0, kGreen = 1, kBlue = 2;

// A whole decimal number within [lower, upper]; nothing else.
std::optional<int> Whole(std::string_view text, int lower, int upper) {
  // At most 9 digits are allowed, so the value always fits in an int. Signs and spaces are
  // refused, while leading zeros pass: "07" gives 7.
  if (text.empty() || text.size() > 9) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  const int value = static_cast<int>(fields::ParseUnsignedDecimal(text));
  if (value < lower || value > upper) return std::nullopt;
  return value;
}

std::optional<bool> OnOff(std::string_view text) {
  if (text == "on") return true;
  if (text == "off") return false;
  return std::nullopt;
}

// This returns a message for the first option, in the map's alphabetical order, that is not in
// `allowed`, or empty when every option is allowed. An empty `allowed` refuses any option at all.
std::string Unexpected(const std::string& item, const Options& options,
                       std::initializer_list<std::string_view> allowed) {
  for (const auto& [name, value] : options) {
    bool known = false;
    for (std::string_view each : allowed) known = known || each == name;
    if (!known) return "set " + item + " takes no --" + name;
  }
  return "";
}

// Weekday from Sunday of a valid date; none for a date the calendar lacks.
std::optional<int> WeekdayOf(int year, int month, int day) {
  using namespace std::chrono;
  const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  // ok() is false for a day the month lacks; for example, February 30 gives no weekday.
  if (!date.ok()) return std::nullopt;
  // c_encoding counts from Sunday as 0 to Saturday as 6.
  return static_cast<int>(weekday{sys_days{date}}.c_encoding());
}

std::optional<main_window::LocalTime> ParseClock(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SS, every field in its place.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
      text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  const auto year = Whole(text.substr(0, 4), fields::kFirstYear, fields::kLastYear);
  const auto month = Whole(text.substr(5, 2), 1, 12);
  // Day 1..31 is only a coarse check; WeekdayOf below refuses days that the month lacks.
  const auto day = Whole(text.substr(8, 2), 1, 31);
  const auto hour = Whole(text.substr(11, 2), 0, 23);
  const auto minute = Whole(text.substr(14, 2), 0, 59);
  const auto second = Whole(text.substr(17, 2), 0, 59);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  const auto weekday = WeekdayOf(*year, *month, *day);
  if (!weekday) return std::nullopt;
  return main_window::LocalTime{*year, *month, *day, *hour, *minute, *second, *weekday};
}

// This turns the record's clock fields into seconds since the epoch for drift comparison. A date
// that is not valid counts as day 0, leaving only the time of day.
long long ClockSeconds(const DeviceRecord& record) {
  using namespace std::chrono;
  const year_month_day date{
      std::chrono::year{fields::FullYear(record.clockCentury, record.clockYear)},
      std::chrono::month{record.clockMonth}, std::chrono::day{record.clockDay}};
  const long long days = date.ok() ? sys_days{date}.time_since_epoch().count() : 0;
  return days * 86400LL + record.clockHour * 3600LL + record.clockMinute * 60LL +
         record.clockSecond;
}

SetItemParse RefuseItem(std::string error) { return {std::nullopt, std::move(error)}; }

SetItemParse ParseClockItem(const std::vector<std::string>& values, main_window::LocalClock clock) {
  const std::string accepted =
      "set clock takes now or YYYY-MM-DDTHH:MM:SS, a date of the calendar from " +
      std::to_string(fields::kFirstYear) + " to " + std::to_string(fields::kLastYear);
  // The item takes exactly one value, `now` or a full date and time.
  if (values.size() != 1) return RefuseItem(accepted);
  std::function<main_window::LocalTime()> when;
  if (values[0] == "now") {
    // Refused before any device is opened; checked again when it is taken.
    if (std::string problem = ClockProblem(clock(), kComputerClock); !problem.empty()) {
      return RefuseItem(problem);
    }
    when = std::move(clock);
  } else {
    const auto given = ParseClock(values[0]);
    if (!given) return RefuseItem(accepted);
    // A given time is held fixed, so every apply writes the same moment.
    when = [time = *given] { return time; };
  }
  SetChange change;
  change.item = "clock";
  // when() is called at apply time, so `now` takes the computer's clock at that moment and is
  // checked against ClockProblem once more.
  change.apply = [when](DeviceRecord& record) {
    const main_window::LocalTime time = when();
    if (std::string problem = ClockProblem(time, kComputerClock); !problem.empty()) return problem;
    main_window::CopyToClock(ClockForDevice(time), record);
    return std::string();
  };
  // As the system-time command: both reports go out, then both are read back.
  change.writes = {SetReport::clock, SetReport::century};
  // The weekday is the only clock field compared value by value. The date and time are compared in
  // SetMismatches within the tolerance.
  change.verified = {RecordField::clockWeekday};
  change.clockToleranceSeconds = kClockToleranceSeconds;
  return {change, ""};
}

SetItemParse ParseAlarmItem(const std::vector<std::string>& values, const Options& options) {
  const std::string accepted =
      "set alarm takes HH:MM (hour 00..23, minute 00..59) [--on|--off] [--dawn=on|off]";
  // The value must be exactly five characters with the colon at index 2, so "7:30" is refused.
  if (values.size() != 1 || values[0].size() != 5 || values[0][2] != ':') return RefuseItem(accepted);
  const auto hour = Whole(std::string_view(values[0]).substr(0, 2), 0, 23);
  const auto minute = Whole(std::string_view(values[0]).substr(3, 2), 0, 59);
  if (!hour || !minute) return RefuseItem(accepted);
  if (std::string unexpected = Unexpected("alarm", options, {"on", "off", "dawn"});
      !unexpected.empty()) {
    return RefuseItem(unexpected);
  }
  if (options.contains("on") && options.contains("off")) return RefuseItem("--on and --off exclude each other");
  std::optional<bool> on;
  if (options.contains("on")) on = true;
  if (options.contains("off")) on = false;
  std::optional<bool> dawn;
  if (const auto found = options.find("dawn"); found != options.end()) {
    dawn = OnOff(found->second);
    if (!dawn) return RefuseItem("--dawn takes on or off");
  }
  SetChange change;
  change.item = "alarm";
  // --on and --off touch only kAlarmOnBit. With neither given, the alarm flags keep what the
  // record held.
  change.apply = [hour = *hour, minute = *minute, on, dawn](DeviceRecord& record) {
    record.alarmHour = static_cast<std::uint8_t>(hour);
    record.alarmMinute = static_cast<std::uint8_t>(minute);
    if (on) {
      record.alarmFlags = static_cast<std::uint8_t>(*on ? record.alarmFlags | device::kAlarmOnBit
                                                        : record.alarmFlags & ~device::kAlarmOnBit);
    }
    if (dawn) {
      // The dialog offers the dawn check box only while the alarm is on.
      if ((record.alarmFlags & device::kAlarmOnBit) == 0) {
        return std::string("--dawn needs the alarm on: add --on");
      }
      record.dawnEnabled = *dawn ? 1 : 0;
    }
    return std::string();
  };
  change.writes = {SetReport::alarm};
  change.verified = {RecordField::alarmHour, RecordField::alarmMinute, RecordField::alarmFlags,
                     RecordField::dawnEnabled};
  return {change, ""};
}

SetItemParse ParseSettingsItem(const std::string& item, const std::vector<std::string>& values) {
  SetChange change;
  change.item = item;
  change.writes = {SetReport::settings};
  if (item == "language") {
    // A wrong number of values and an unknown code both end in the same refusal.
    const std::optional<int> language = values.size() == 1 ? LanguageForCode(values[0]) : std::nullopt;
    if (!language) return RefuseItem("set language takes fr, de, en, it, sr or hu");
    change.apply = [language = *language](DeviceRecord& record) {
      record.languageIndex = static_cast<std::uint8_t>(language);
      return std::string();
    };
    change.verified = {RecordField::languageIndex};
  } else if (item == "sleep-induction") {
    const std::vector<int> durations = SleepInductionDurations();
    std::string list;
    for (int minutes : durations) list += (list.empty() ? "" : ", ") + std::to_string(minutes);
    // The value must be a whole number 0..255 and also one of SleepInductionDurations(). Anything
    // else gives a message listing the allowed durations.
    std::optional<int> minutes = values.size() == 1 ? Whole(values[0], 0, 255) : std::nullopt;
    if (minutes && std::find(durations.begin(), durations.end(), *minutes) == durations.end()) {
      minutes.reset();
    }
    if (!minutes) return RefuseItem("set sleep-induction takes one of " + list + " (minutes)");
    change.apply = [minutes = *minutes](DeviceRecord& record) {
      record.sleepInductionMinutes = static_cast<std::uint8_t>(minutes);
      return std::string();
    };
    change.verified = {RecordField::sleepInductionMinutes};
  } else if (item == "melody") {
    const std::optional<int> melody = values.size() == 1 ? MelodyFor(values[0]) : std::nullopt;
    if (!melody) {
      std::string names;
      // Names are collected until MelodyName gives an empty one. Each is prefixed with ", ", and
      // substr(1) drops the first comma.
      for (int i = 0; !MelodyName(i).empty(); ++i) names += ", " + MelodyName(i);
      return RefuseItem("set melody takes 0..6 or a name:" + names.substr(1));
    }
    change.apply = [melody = *melody](DeviceRecord& record) {
      record.melodyIndex = static_cast<std::uint8_t>(melody);
      return std::string();
    };
    change.verified = {RecordField::melodyIndex};
  } else {  // light-therapy
    const std::optional<bool> on = values.size() == 1 ? OnOff(values[0]) : std::nullopt;
    if (!on) return RefuseItem("set light-therapy takes on or off");
    change.apply = [on = *on](DeviceRecord& record) {
      record.lightTherapyOn = on ? 1 : 0;
      return std::string();
    };
    change.verified = {RecordField::lightTherapyOn};
  }
  return {change, ""};
}

SetItemParse ParseLedItem(const std::vector<std::string>& values, const Options& options) {
  const std::string accepted = "set led takes off, dawn or rgb [--red=0..65535 --green=0..255 --blue=0..255]";
  if (values.size() != 1 || (values[0] != "off" && values[0] != "dawn" && values[0] != "rgb")) {
    return RefuseItem(accepted);
  }
  const std::string mode = values[0];
  if (mode != "rgb") {
    // off and dawn take no options. The message names the mode, as in "set led dawn takes no
    // --red".
    if (std::string unexpected = Unexpected("led " + mode, options, {}); !unexpected.empty()) {
      return RefuseItem(unexpected);
    }
  } else if (std::string unexpected = Unexpected("led rgb", options, {"red", "green", "blue"});
             !unexpected.empty()) {
    return RefuseItem(unexpected);
  }
  // The ranges of the dialog's colour spins.
  std::optional<int> levels[3];
  constexpr const char* kNames[3] = {"red", "green", "blue"};
  for (std::size_t colour : {kRed, kGreen, kBlue}) {
    const auto found = options.find(kNames[colour]);
    if (found == options.end()) continue;
    // Each colour's allowed range is its level field's opening range.
    const ui::Range range = parameters::kLevelFields[colour].openingRange;
    levels[colour] = Whole(found->second, range.lower, range.upper);
    if (!levels[colour]) {
      return RefuseItem(std::string("--") + kNames[colour] + " takes " + std::to_string(range.lower) +
                    ".." + std::to_string(range.upper));
    }
  }
  SetChange change;
  change.item = "led";
  change.apply = [mode, red = levels[kRed], green = levels[kGreen],
                  blue = levels[kBlue]](DeviceRecord& record) {
    // Each mode sets both mode flags, so off clears both. A colour that is not given keeps the
    // record's value.
    record.ledDawnMode = mode == "dawn" ? 1 : 0;
    record.ledRgbMode = mode == "rgb" ? 1 : 0;
    if (red) record.ledRed = static_cast<std::uint16_t>(*red);
    if (green) record.ledGreen = static_cast<std::uint8_t>(*green);
    if (blue) record.ledBlue = static_cast<std::uint8_t>(*blue);
    return std::string();
  };
  // Switching off sends report 0x06 alone; a mode sends 0x04, then 0x06 if that went.
  change.writes = mode == "off" ? std::vector{SetReport::ledTest}
                                : std::vector{SetReport::settings, SetReport::ledTest};
  // All five LED fields are verified in every mode, including off.
  change.verified = {RecordField::ledDawnMode, RecordField::ledRgbMode, RecordField::ledRed,
                     RecordField::ledGreen, RecordField::ledBlue};
  return {change, ""};
}

SetItemParse ParseIntensityItem(const std::vector<std::string>& values, const Options& options) {
  const std::string accepted = "set intensity takes --min=1..100 and/or --max=1..100, the minimum "
                               "not above the maximum";
  // The item takes no positional value and at least one of --min and --max.
  if (!values.empty() || options.empty()) return RefuseItem(accepted);
  if (std::string unexpected = Unexpected("intensity", options, {"min", "max"}); !unexpected.empty()) {
    return RefuseItem(unexpected);
  }
  std::optional<int> minimum, maximum;
  if (const auto found = options.find("min"); found != options.end()) {
    minimum = Whole(found->second, kLowestMinimumPercent, kHighestPercent);
    if (!minimum) return RefuseItem(accepted);
  }
  if (const auto found = options.find("max"); found != options.end()) {
    maximum = Whole(found->second, kLowestMinimumPercent, kHighestPercent);
    if (!maximum) return RefuseItem(accepted);
  }
  // When both values are given, their order is checked here. A lone value can only be checked at
  // apply time, against the record's other value.
  if (minimum && maximum && *minimum > *maximum) return RefuseItem(accepted);
  SetChange change;
  change.item = "intensity";
  change.apply = [minimum, maximum](DeviceRecord& record) {
    // A missing bound comes from the record. For example, with the device at 20..60, --min=70
    // gives 70 against 60 and is refused, and --max=10 gives 20 against 10 and is refused.
    const int newMinimum = minimum.value_or(record.intensityMinPercent);
    const int newMaximum = maximum.value_or(record.intensityMaxPercent);
    // Each spin stops at the other's value, so a lone value obeys the device's other one.
    if (newMinimum > newMaximum) {
      return "the minimum " + std::to_string(newMinimum) + " would exceed the maximum " +
             std::to_string(newMaximum) + "; give both --min and --max";
    }
    record.intensityMinPercent = static_cast<std::uint8_t>(newMinimum);
    record.intensityMaxPercent = static_cast<std::uint8_t>(newMaximum);
    return std::string();
  };
  change.writes = {SetReport::settings};
  change.verified = {RecordField::intensityMinPercent, RecordField::intensityMaxPercent};
  return {change, ""};
}

}  // namespace

// This order decides how ParseSetBatch sorts a batch's changes. The same list decides which words
// start a new item there.
const std::vector<std::string>& SetItemNames() {
  static const std::vector<std::string> names{"clock",  "alarm",         "language", "sleep-induction",
                                              "melody", "light-therapy", "led",      "intensity"};
  return names;
}

SetItemParse ParseSetItem(const std::vector<std::string>& words, const Options& options,
                          main_window::LocalClock clock) {
  if (words.empty()) return RefuseItem("set needs an item: clock, alarm, language, sleep-induction, "
                                   "melody, light-therapy, led or intensity");
  const std::string& item = words[0];
  const std::vector<std::string> values(words.begin() + 1, words.end());
  // alarm, led and intensity check their own options. Every other item is refused below if it has
  // any option.
  if (item == "alarm") return ParseAlarmItem(values, options);
  if (item == "led") return ParseLedItem(values, options);
  if (item == "intensity") return ParseIntensityItem(values, options);
  if (std::string unexpected = Unexpected(item, options, {}); !unexpected.empty()) {
    return RefuseItem(unexpected);
  }
  if (item == "clock") return ParseClockItem(values, std::move(clock));
  if (item == "language" || item == "sleep-induction" || item == "melody" ||
      item == "light-therapy") {
    return ParseSettingsItem(item, values);
  }
  return RefuseItem("unknown item " + item + " of set; see ombrelctl set --help");
}

// Each verified field is compared between the record as written and as read back. A difference
// gives an entry such as "key: wrote 7, read 8".
std::vector<std::string> SetMismatches(const SetChange& change, const DeviceRecord& written,
                                       const DeviceRecord& readBack) {
  std::vector<std::string> mismatches;
  for (RecordField field : change.verified) {
    const unsigned wrote = device::FieldValue(written, field);
    const unsigned read = device::FieldValue(readBack, field);
    if (wrote != read) {
      mismatches.push_back(std::string(device::FieldInfo(field).key) + ": wrote " +
                           std::to_string(wrote) + ", read " + std::to_string(read));
    }
  }
  // A negative tolerance skips the clock comparison.
  if (change.clockToleranceSeconds >= 0) {
    const long long drift = ClockSeconds(readBack) - ClockSeconds(written);
    // The read-back must be between 0 and the tolerance seconds after the time written. For
    // example, writing 07:30:00 and reading 07:30:03 passes with 3, while reading 07:29:59 gives
    // -1 and fails.
    if (drift < 0 || drift > change.clockToleranceSeconds) {
      mismatches.push_back("clock: read back " + std::to_string(drift) +
                           " s from the time written");
    }
  }
  return mismatches;
}

}  // namespace ombrel::ctl
