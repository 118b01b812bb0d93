// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/device_profile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include "core/setting_table.h"
#include "ctl/ctl_texts.h"
#include "ctl/device_words.h"

namespace ombrel::ctl {
namespace {

using nlohmann::json;

// A profile is a few hundred bytes; a larger file is not one.
constexpr std::size_t kMaxProfileBytes = 1 << 20;

// The two words `set` takes for a switch.
std::string SwitchName(bool on) { return on ? "on" : "off"; }

// A switch given as true/false or "on"/"off".
std::optional<std::string> SwitchWord(const json& value) {
  // A JSON boolean becomes its word: true gives "on", false gives "off".
  if (value.is_boolean()) return SwitchName(value.get<bool>());
  // Only the exact strings "on" and "off" pass. Any other string, such as "yes" or "On", and any
  // number give no word, which the callers refuse.
  if (value.is_string() && (value == "on" || value == "off")) return value.get<std::string>();
  return std::nullopt;
}

// A number or a word, as it would be typed after `set`.
std::optional<std::string> Word(const json& value) {
  // A string passes unchecked here and is left for `set` to judge. Floats, booleans, null, arrays
  // and objects give no word.
  if (value.is_string()) return value.get<std::string>();
  // Unsigned is tested before signed because nlohmann::json counts an unsigned number as an
  // integer too. This order keeps values above the signed range exact.
  if (value.is_number_unsigned()) return std::to_string(value.get<unsigned long long>());
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  return std::nullopt;
}

}  // namespace

json ProfileOf(const device::DeviceRecord& r) {
  // RGB mode wins over dawn mode when both flags are set, as LedValue in the summary decides it.
  const std::string led = r.ledRgbMode != 0 ? "rgb" : (r.ledDawnMode != 0 ? "dawn" : "off");
  // Six bytes hold "HH:MM" and its terminating NUL. The `% 100` keeps each part to at most two
  // digits so the text fits; hour 7 and minute 30 give "07:30".
  char time[6];
  std::snprintf(time, sizeof time, "%02u:%02u", static_cast<unsigned>(r.alarmHour % 100),
                static_cast<unsigned>(r.alarmMinute % 100));
  // The object names no "clock", so a profile made from a device gives ProfileToSet no clock
  // words.
  return {{"alarm",
           {{"time", time},
            {"on", (r.alarmFlags & device::kAlarmOnBit) != 0},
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
  // Records the error, wrapped as "the profile's ...", and returns a copy of the set built so far.
  // Callers test `error`, not the words.
  const auto refuse = [&set](const std::string& error) {
    set.error = Fill(translate("ombrel::ctl", "the profile's %1"), {error});
    return set;
  };
  if (!profile.is_object()) return refuse(translate("ombrel::ctl", "top level is not an object"));
  // nlohmann::json keeps an object's keys sorted, so items and their words come in key order
  // ("alarm", "clock", "intensity", ...) whatever the file's order.
  for (const auto& [item, value] : profile.items()) {
    if (item == "alarm") {
      if (!value.is_object() || !value.contains("time") || !value["time"].is_string()) {
        return refuse(Fill(translate("ombrel::ctl", "alarm takes %1"),
                           {R"({"time": "HH:MM", "on": true|false, "dawn": true|false})"}));
      }
      // Example: {"time": "07:30", "on": true, "dawn": false} gives the words "alarm", "07:30" and
      // the options "on" (empty value) and "dawn" = "off".
      set.words.insert(set.words.end(), {"alarm", value["time"].get<std::string>()});
      for (const auto& [key, part] : value.items()) {
        const auto word = SwitchWord(part);
        // The time was taken above. Only "on" and "dawn" may follow, each as a switch.
        if (key == "time") continue;
        if ((key != "on" && key != "dawn") || !word)
          return refuse(Fill(translate("ombrel::ctl", "alarm has no %1 %2"), {key, part.dump()}));
        // The alarm's switch becomes a valueless option named by its word, "on" or "off".
        if (key == "on") set.options[*word == "on" ? "on" : "off"] = "";
        if (key == "dawn") set.options["dawn"] = *word;
      }
    } else if (item == "led") {
      if (!value.is_object() || !value.contains("mode") || !value["mode"].is_string()) {
        return refuse(Fill(translate("ombrel::ctl", "led takes %1"),
                           {R"({"mode": "off|dawn|rgb", "red": N, "green": N, "blue": N})"}));
      }
      const std::string mode = value["mode"].get<std::string>();
      // The mode is passed on unchecked, and `set` decides whether it takes it.
      set.words.insert(set.words.end(), {"led", mode});
      for (const auto& [key, part] : value.items()) {
        if (key == "mode") continue;
        const auto word = Word(part);
        // Levels are checked whatever the mode, so a bad level refuses the profile even in "off"
        // mode.
        if ((key != "red" && key != "green" && key != "blue") || !word) {
          return refuse(Fill(translate("ombrel::ctl", "led has no %1 %2"), {key, part.dump()}));
        }
        // The levels show in RGB mode only; the other modes leave them as they are.
        if (mode == "rgb") set.options[key] = *word;
      }
    } else if (item == "intensity") {
      // An empty object is refused because it would name `intensity` with no bound to set.
      if (!value.is_object() || value.empty())
        return refuse(
            Fill(translate("ombrel::ctl", "intensity takes %1"), {R"({"min": N, "max": N})"}));
      set.words.push_back("intensity");
      for (const auto& [key, part] : value.items()) {
        const auto word = Word(part);
        if ((key != "min" && key != "max") || !word)
          return refuse(Fill(translate("ombrel::ctl", "intensity has no %1"), {key}));
        // Either bound alone is allowed: {"max": 80} gives the option "max" = "80" only.
        set.options[key] = *word;
      }
    } else if (item == "light-therapy") {
      const auto word = SwitchWord(value);
      if (!word) return refuse(translate("ombrel::ctl", "light-therapy takes true or false"));
      // A boolean or "on"/"off" becomes `light-therapy on` or `light-therapy off`.
      set.words.insert(set.words.end(), {item, *word});
    } else if (item == "clock" || item == "language" || item == "melody" ||
               item == "sleep-induction") {
      const auto word = Word(value);
      if (!word)
        return refuse(Fill(translate("ombrel::ctl", "%1 takes a value as `set %1` does"), {item}));
      // Each of these becomes the item and its word; {"melody": 2} gives "melody", "2". The word
      // itself is judged by `set`.
      set.words.insert(set.words.end(), {item, *word});
    } else {
      return refuse(Fill(translate("ombrel::ctl", "item %1 is none of set's items"), {item}));
    }
  }
  // Dawn needs the alarm on (core::ApplyAlarm): a profile switching it off leaves dawn as it is.
  if (set.options.contains("off")) set.options.erase("dawn");
  // Reached by an empty object, {}.
  if (set.words.empty()) return refuse(translate("ombrel::ctl", "object names no item"));
  return set;
}

std::optional<json> LoadProfile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = Fill(translate("ombrel::ctl", "cannot read the profile %1"), {path});
    return std::nullopt;
  }
  std::string text;
  // One byte beyond the limit is read so an oversized file is told apart without reading the rest.
  // A file of 1048576 bytes passes; one of 1048577 is refused.
  text.resize(kMaxProfileBytes + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // gcount gives the bytes actually read, so a short file shrinks the buffer to its own length.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxProfileBytes) {
    *error =
        Fill(translate("ombrel::ctl", "the profile %1 is larger than a profile can be"), {path});
    return std::nullopt;
  }
  // With exceptions off, invalid JSON yields a discarded value instead of throwing.
  json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    *error = Fill(translate("ombrel::ctl", "the profile %1 is not JSON"), {path});
    return std::nullopt;
  }
  // `show --json` of one device: its result carries the device's profile.
  if (document.is_object() && document.contains("devices") && document.contains("tool")) {
    const json& devices = document["devices"];
    // Exactly one device is required, since a document of several does not say whose profile to
    // take.
    if (!devices.is_array() || devices.size() != 1 || !devices[0].is_object() ||
        !devices[0].contains("result") || !devices[0]["result"].is_object() ||
        !devices[0]["result"].contains("profile")) {
      *error =
          Fill(translate("ombrel::ctl",
                         "the document %1 holds no profile of one device (save `ombrelctl show "
                         "--json` of one device)"),
               {path});
      return std::nullopt;
    }
    return devices[0]["result"]["profile"];
  }
  // Any other document, even one that is not an object, is returned as is. ProfileToSet refuses
  // what it cannot take.
  return document;
}

}  // namespace ombrel::ctl
