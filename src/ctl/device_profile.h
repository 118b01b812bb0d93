// SPDX-License-Identifier: GPL-3.0-or-later
// A device profile: the settings a shelf of Ombrels is prepared with, as a
// JSON object of `set`'s items and values:
//   {"alarm": {"time": "07:30", "on": true, "dawn": false}, "melody": 2,
//    "language": "fr", "sleep-induction": 30, "light-therapy": false,
//    "led": {"mode": "off", "red": 0, "green": 0, "blue": 0},
//    "intensity": {"min": 20, "max": 80}, "clock": "now"}
// Every item is optional. `show --json` carries the device's own profile
// (without the clock, which would be stale), and its whole document is
// taken as a profile too.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "device/device_record.h"

namespace ombrel::ctl {

// The device's settings as a profile.
nlohmann::json ProfileOf(const device::DeviceRecord& record);

// The words and options of the `set` run a profile stands for.
struct ProfileSet {
  std::vector<std::string> words;
  std::map<std::string, std::string> options;
  std::string error;  // set: the profile is refused
};
ProfileSet ProfileToSet(const nlohmann::json& profile);

// The profile in `path`: a profile object, or an ombrelctl document of one
// device whose result carries one; an error text otherwise.
std::optional<nlohmann::json> LoadProfile(const std::string& path, std::string* error);

}  // namespace ombrel::ctl
