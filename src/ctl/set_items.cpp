// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/set_items.h"

#include "ctl/clock_range.h"
#include "ctl/ctl_texts.h"
#include "ctl/device_words.h"
#include "core/field_rules.h"

namespace ombrel::ctl {
namespace {

using device::DeviceRecord;
using Options = std::map<std::string, std::string>;


constexpr std::size_t kRed = 0, kGreen = 1, kBlue = 2;

std::string Unexpected(const std::string& item, const Options& options,
                       const std::vector<std::string_view>& allowed = {}) {
  for (const auto& [name, value] : options) {
    bool known = false;
    for (std::string_view each : allowed) known = known || each == name;
    if (!known) return Fill(translate("ombrel::ctl", "%1 takes no --%2"), {"set " + item, name});
  }
  return "";
}

// The options the setting takes.
const std::vector<std::string_view>& OptionsOf(std::string_view name) {
  return core::FindSetting(name)->options;
}

// The change's reports and read-back as its setting gives them.
SetChange ChangeOf(std::string_view name) {
  const core::Setting& setting = *core::FindSetting(name);
  SetChange change;
  change.item = std::string(setting.name);
  change.writes = setting.reports;
  change.verified = setting.exactReadBack;
  change.clockToleranceSeconds = setting.clockToleranceSeconds;
  return change;
}

SetItemParse RefuseItem(std::string error) { return {std::nullopt, std::move(error)}; }

SetItemParse ParseClockItem(const std::vector<std::string>& values, main_window::LocalClock clock) {
  const std::string accepted = Fill(
      translate("ombrel::ctl",
                "set clock takes now or YYYY-MM-DDTHH:MM:SS, a date of the calendar from %1 to %2"),
      {std::to_string(fields::kFirstYear), std::to_string(fields::kLastYear)});
  if (values.size() != 1) return RefuseItem(accepted);
  std::function<main_window::LocalTime()> when;
  if (values[0] == "now") {
    // Refused before any device is opened; checked again when it is taken.
    if (std::string problem =
            ClockProblem(clock(), translate("ombrel::ctl", "the computer's clock"));
        !problem.empty()) {
      return RefuseItem(problem);
    }
    when = std::move(clock);
  } else {
    const auto given = core::ParseClockText(values[0]);
    if (!given) return RefuseItem(accepted);
    when = [time = *given] { return time; };
  }
  SetChange change = ChangeOf("clock");
  change.apply = [when](DeviceRecord& record) {
    const main_window::LocalTime time = when();
    if (core::ApplyClock(time, record) != core::Refusal::none) {
      return ClockProblem(time, translate("ombrel::ctl", "the computer's clock"));
    }
    return std::string();
  };
  return {change, ""};
}

SetItemParse ParseAlarmItem(const std::vector<std::string>& values, const Options& options) {
  const std::string accepted =
      translate("ombrel::ctl",
                "set alarm takes HH:MM (hour 00..23, minute 00..59) [--on|--off] [--dawn=on|off]");
  const std::optional<core::HourMinute> time =
      values.size() == 1 ? core::ParseHourMinute(values[0]) : std::nullopt;
  if (!time) return RefuseItem(accepted);
  if (std::string unexpected = Unexpected("alarm", options, OptionsOf("alarm"));
      !unexpected.empty()) {
    return RefuseItem(unexpected);
  }
  if (options.contains("on") && options.contains("off")) return RefuseItem(translate("ombrel::ctl", "--on and --off exclude each other"));
  core::AlarmChange alarm{*time, std::nullopt, std::nullopt};
  if (options.contains("on")) alarm.on = true;
  if (options.contains("off")) alarm.on = false;
  if (const auto found = options.find("dawn"); found != options.end()) {
    alarm.dawn = core::ParseOnOff(found->second);
    if (!alarm.dawn) return RefuseItem(translate("ombrel::ctl", "--dawn takes on or off"));
  }
  SetChange change = ChangeOf("alarm");
  change.apply = [alarm](DeviceRecord& record) {
    if (core::ApplyAlarm(alarm, record) == core::Refusal::dawnNeedsAlarmOn) {
      return translate("ombrel::ctl", "--dawn needs the alarm on: add --on");
    }
    return std::string();
  };
  return {change, ""};
}

SetItemParse ParseSettingsItem(const std::string& item, const std::vector<std::string>& values) {
  std::optional<int> value;
  // Anything but one value is refused as no value is.
  const std::string_view given =
      values.size() == 1 ? std::string_view(values[0]) : std::string_view();
  if (item == "language") {
    value = core::LanguageForCode(given);
    if (!value) return RefuseItem(translate("ombrel::ctl", "set language takes fr, de, en, it, sr or hu"));
  } else if (item == "sleep-induction") {
    std::string list;
    for (int minutes : core::SleepInductionMinutes()) {
      list += (list.empty() ? "" : ", ") + std::to_string(minutes);
    }
    value = core::ParseSleepInduction(given);
    if (!value) return RefuseItem(
        Fill(translate("ombrel::ctl", "set sleep-induction takes one of %1 (minutes)"), {list}));
  } else if (item == "melody") {
    value = core::MelodyFor(given);
    if (!value) {
      std::string names;
      for (int i = 0; !MelodyName(i).empty(); ++i) names += ", " + MelodyName(i);
      return RefuseItem(translate("ombrel::ctl", "set melody takes 0..6 or a name:") +
                        names.substr(1));
    }
  } else {  // light-therapy
    if (const std::optional<bool> on = core::ParseOnOff(given)) value = *on ? 1 : 0;
    if (!value) return RefuseItem(translate("ombrel::ctl", "set light-therapy takes on or off"));
  }
  SetChange change = ChangeOf(item);
  change.apply = [setting = core::FindSetting(item), value = *value](DeviceRecord& record) {
    core::ApplyByteSetting(*setting, value, record);
    return std::string();
  };
  return {change, ""};
}

SetItemParse ParseLedItem(const std::vector<std::string>& values, const Options& options) {
  const std::string accepted =
      translate("ombrel::ctl",
                "set led takes off, dawn or rgb [--red=0..65535 --green=0..255 --blue=0..255]");
  if (values.size() != 1 || (values[0] != "off" && values[0] != "dawn" && values[0] != "rgb")) {
    return RefuseItem(accepted);
  }
  const std::string mode = values[0];
  if (mode != "rgb") {
    if (std::string unexpected = Unexpected("led " + mode, options); !unexpected.empty()) {
      return RefuseItem(unexpected);
    }
  } else if (std::string unexpected = Unexpected("led rgb", options, OptionsOf("led"));
             !unexpected.empty()) {
    return RefuseItem(unexpected);
  }
  core::LedChange led{mode == "off" ? core::LedMode::off
                                    : (mode == "dawn" ? core::LedMode::dawn : core::LedMode::rgb),
                      std::nullopt, std::nullopt, std::nullopt};
  std::optional<int>* levels[3] = {&led.red, &led.green, &led.blue};
  constexpr const char* kNames[3] = {"red", "green", "blue"};
  for (std::size_t colour : {kRed, kGreen, kBlue}) {
    const auto found = options.find(kNames[colour]);
    if (found == options.end()) continue;
    const core::ValueRange range = colour == kRed ? core::kRedLevelRange : core::kColourLevelRange;
    *levels[colour] = core::ParseWhole(found->second, range);
    if (!*levels[colour]) {
      return RefuseItem(Fill(translate("ombrel::ctl", "--%1 takes %2..%3"),
                             {kNames[colour], std::to_string(range.lower),
                              std::to_string(range.upper)}));
    }
  }
  SetChange change = ChangeOf("led");
  change.apply = [led](DeviceRecord& record) {
    core::ApplyLed(led, record);
    return std::string();
  };
  change.writes = core::LedReports(led.mode);
  return {change, ""};
}

SetItemParse ParseIntensityItem(const std::vector<std::string>& values, const Options& options) {
  const std::string accepted =
      translate("ombrel::ctl",
                "set intensity takes --min=1..100 and/or --max=1..100, the "
                "minimum not above the maximum");
  if (!values.empty() || options.empty()) return RefuseItem(accepted);
  if (std::string unexpected = Unexpected("intensity", options, OptionsOf("intensity"));
      !unexpected.empty()) {
    return RefuseItem(unexpected);
  }
  core::IntensityChange intensity;
  if (const auto found = options.find("min"); found != options.end()) {
    intensity.minimum = core::ParseWhole(found->second, core::kIntensityRange);
    if (!intensity.minimum) return RefuseItem(accepted);
  }
  if (const auto found = options.find("max"); found != options.end()) {
    intensity.maximum = core::ParseWhole(found->second, core::kIntensityRange);
    if (!intensity.maximum) return RefuseItem(accepted);
  }
  if (intensity.minimum && intensity.maximum && *intensity.minimum > *intensity.maximum) {
    return RefuseItem(accepted);
  }
  SetChange change = ChangeOf("intensity");
  change.apply = [intensity](DeviceRecord& record) {
    const core::IntensityResult result = core::ApplyIntensity(intensity, record);
    if (result.refusal == core::Refusal::minimumAboveMaximum) {
      return Fill(translate("ombrel::ctl",
                            "the minimum %1 would exceed the maximum %2; give both --min and --max"),
                  {std::to_string(result.minimum), std::to_string(result.maximum)});
    }
    return std::string();
  };
  return {change, ""};
}

}  // namespace

const std::vector<std::string>& SetItemNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const core::Setting& setting : core::Settings()) all.emplace_back(setting.name);
    return all;
  }();
  return names;
}

SetItemParse ParseSetItem(const std::vector<std::string>& words, const Options& options,
                          main_window::LocalClock clock) {
  if (words.empty())
    return RefuseItem(translate("ombrel::ctl",
                                "set needs an item: clock, alarm, language, sleep-induction, "
                                "melody, light-therapy, led or intensity"));
  const std::string& item = words[0];
  const std::vector<std::string> values(words.begin() + 1, words.end());
  if (item == "alarm") return ParseAlarmItem(values, options);
  if (item == "led") return ParseLedItem(values, options);
  if (item == "intensity") return ParseIntensityItem(values, options);
  if (std::string unexpected = Unexpected(item, options); !unexpected.empty()) {
    return RefuseItem(unexpected);
  }
  if (item == "clock") return ParseClockItem(values, std::move(clock));
  if (item == "language" || item == "sleep-induction" || item == "melody" ||
      item == "light-therapy") {
    return ParseSettingsItem(item, values);
  }
  return RefuseItem(
      Fill(translate("ombrel::ctl", "unknown item %1 of set; see ombrelctl set --help"), {item}));
}

std::vector<std::string> SetMismatches(const SetChange& change, const DeviceRecord& written,
                                       const DeviceRecord& readBack) {
  const core::ReadBack check = core::CheckReadBack(change.verified, change.clockToleranceSeconds,
                                                   written, readBack);
  std::vector<std::string> mismatches;
  for (const core::ReadBackDifference& difference : check.differences) {
    mismatches.push_back(Fill(translate("ombrel::ctl", "%1: wrote %2, read %3"),
                              {std::string(device::FieldInfo(difference.field).key),
                               std::to_string(difference.wrote), std::to_string(difference.read)}));
  }
  if (check.clockDrift) {
    mismatches.push_back(Fill(translate("ombrel::ctl", "clock: read back %1 s from the time written"),
                              {std::to_string(*check.clockDrift)}));
  }
  return mismatches;
}

}  // namespace ombrel::ctl
