// SPDX-License-Identifier: GPL-3.0-or-later
// Which walks a soak run makes: in CI a few fixed seeds, each bounded so
// the whole soak stays short under the sanitizers; with OMBREL_SOAK_SEED
// and OMBREL_SOAK_TICKS in the environment, the one walk asked for.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "soak/soak_walk.h"

namespace ombrel::testing {

inline constexpr char kSeedVariable[] = "OMBREL_SOAK_SEED";
inline constexpr char kTicksVariable[] = "OMBREL_SOAK_TICKS";

// The walks to make. `seedText` and `ticksText` are the variables' values,
// null when unset; a value that is no number is ignored.
std::vector<SoakSettings> SoakWalks(const char* seedText, const char* ticksText);

// The same, from the process's environment.
std::vector<SoakSettings> SoakWalksFromEnvironment();

}  // namespace ombrel::testing
