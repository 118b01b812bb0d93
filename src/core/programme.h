// SPDX-License-Identifier: GPL-3.0-or-later
// The two measurement lists the device keeps, and their names in exports.
#pragma once

#include <optional>
#include <string_view>

namespace ombrel::history {

enum class Programme { SleepInduction, LightTherapy };

inline constexpr Programme kProgrammes[] = {Programme::SleepInduction, Programme::LightTherapy};

// "sleep_induction" or "light_therapy": the exports' and the archive's name.
constexpr std::string_view ProgrammeName(Programme programme) {
  return programme == Programme::SleepInduction ? "sleep_induction" : "light_therapy";
}

constexpr std::optional<Programme> ProgrammeFromName(std::string_view name) {
  for (Programme programme : kProgrammes) {
    if (ProgrammeName(programme) == name) return programme;
  }
  return std::nullopt;
}

}  // namespace ombrel::history
