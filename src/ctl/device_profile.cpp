// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/device_profile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include "core/setting_table.h"
#include "ctl/device_words.h"

namespace ombrel::ctl {
namespace {

using nlohmann::json;

// A profile is a few hundred bytes; a larger file is not one.
constexpr std::size_t kMaxProfileBytes = 1 << 20;

std::string SwitchName(bool on) { return on ? "on" : "off"; }

// A switch given as true/false or "on"/"off".
std::optional<std::string> SwitchWord(const json& value) {
  if (value.is_boolean()) return SwitchName(value.get<bool>());
  if (value.is_string() && (value == "on" || value == "off")) return value.get<std::string>();
  return std::nullopt;
}

// A number or a word, as it would be typed after `set`.
std::optional<std::string> Word(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_unsigned()) return std::to_string(value.get<unsigned long long>());
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  return std::nullopt;
}

}  // namespace

json ProfileOf(const device::DeviceRecord& r) {
  const std::string led = r.ledRgbMode != 0 ? "rgb" : (r.ledDawnMode != 0 ? "dawn" : "off");
  char time[6];
  std::snprintf(time, sizeof time, "%02u:%02u", static_cast<unsigned>(r.alarmHour % 100),
                static_cast<unsigned>(r.alarmMinute % 100));
  return {{"alarm", {{"time", time}, {"on", (r.alarmFlags & device::kAlarmOnBit) != 0},
                     {"dawn", r.dawnEnabled != 0}}},
          {"melody", r.melodyIndex},
          {"language", std::string(core::LanguageCode(r.languageIndex))},
          {"sleep-induction", r.sleepInductionMinutes},
          {"light-therapy", r.lightTherapyOn != 0},
          {"led", {{"mode", led}, {"red", r.ledRed}, {"green", r.ledGreen}, {"blue", r.ledBlue}}},
          {"intensity", {{"min", r.intensityMinPercent}, {"max", r.intensityMaxPercent}}}};
}

ProfileSet ProfileToSet(const json& profile) {
  ProfileSet set;
  const auto refuse = [&set](const std::string& error) {
    set.error = "the profile's " + error;
    return set;
  };
  if (!profile.is_object()) return refuse("top level is not an object");
  for (const auto& [item, value] : profile.items()) {
    if (item == "alarm") {
      if (!value.is_object() || !value.contains("time") || !value["time"].is_string()) {
        return refuse("alarm takes {\"time\": \"HH:MM\", \"on\": true|false, \"dawn\": true|false}");
      }
      set.words.insert(set.words.end(), {"alarm", value["time"].get<std::string>()});
      for (const auto& [key, part] : value.items()) {
        const auto word = SwitchWord(part);
        if (key == "time") continue;
        if ((key != "on" && key != "dawn") || !word) return refuse("alarm has no " + key + " " + part.dump());
        if (key == "on") set.options[*word == "on" ? "on" : "off"] = "";
        if (key == "dawn") set.options["dawn"] = *word;
      }
    } else if (item == "led") {
      if (!value.is_object() || !value.contains("mode") || !value["mode"].is_string()) {
        return refuse("led takes {\"mode\": \"off|dawn|rgb\", \"red\": N, \"green\": N, \"blue\": N}");
      }
      const std::string mode = value["mode"].get<std::string>();
      set.words.insert(set.words.end(), {"led", mode});
      for (const auto& [key, part] : value.items()) {
        if (key == "mode") continue;
        const auto word = Word(part);
        if ((key != "red" && key != "green" && key != "blue") || !word) {
          return refuse("led has no " + key + " " + part.dump());
        }
        // The levels show in RGB mode only; the other modes leave them as they are.
        if (mode == "rgb") set.options[key] = *word;
      }
    } else if (item == "intensity") {
      if (!value.is_object() || value.empty()) return refuse("intensity takes {\"min\": N, \"max\": N}");
      set.words.push_back("intensity");
      for (const auto& [key, part] : value.items()) {
        const auto word = Word(part);
        if ((key != "min" && key != "max") || !word) return refuse("intensity has no " + key);
        set.options[key] = *word;
      }
    } else if (item == "light-therapy") {
      const auto word = SwitchWord(value);
      if (!word) return refuse("light-therapy takes true or false");
      set.words.insert(set.words.end(), {item, *word});
    } else if (item == "clock" || item == "language" || item == "melody" ||
               item == "sleep-induction") {
      const auto word = Word(value);
      if (!word) return refuse(item + " takes a value as `set " + item + "` does");
      set.words.insert(set.words.end(), {item, *word});
    } else {
      return refuse("item " + item + " is none of set's items");
    }
  }
  // Dawn needs the alarm on (core::ApplyAlarm): a profile switching it off leaves dawn as it is.
  if (set.options.contains("off")) set.options.erase("dawn");
  if (set.words.empty()) return refuse("object names no item");
  return set;
}

std::optional<json> LoadProfile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot read the profile " + path;
    return std::nullopt;
  }
  std::string text;
  text.resize(kMaxProfileBytes + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxProfileBytes) {
    *error = "the profile " + path + " is larger than a profile can be";
    return std::nullopt;
  }
  json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    *error = "the profile " + path + " is not JSON";
    return std::nullopt;
  }
  // `show --json` of one device: its result carries the device's profile.
  if (document.is_object() && document.contains("devices") && document.contains("tool")) {
    const json& devices = document["devices"];
    if (!devices.is_array() || devices.size() != 1 || !devices[0].is_object() ||
        !devices[0].contains("result") || !devices[0]["result"].is_object() ||
        !devices[0]["result"].contains("profile")) {
      *error = "the document " + path + " holds no profile of one device (save `ombrelctl show "
               "--json` of one device)";
      return std::nullopt;
    }
    return devices[0]["result"]["profile"];
  }
  return document;
}

}  // namespace ombrel::ctl
