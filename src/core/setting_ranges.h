// SPDX-License-Identifier: GPL-3.0-or-later
// The values each setting of the device may take: the dialogs' spins and
// lists and ombrelctl's checks all read them here.
#pragma once

#include <span>

#include "core/field_rules.h"

namespace ombrel::core {

struct ValueRange {
  int lower;
  int upper;
  constexpr bool Contains(int value) const { return value >= lower && value <= upper; }
};

inline constexpr ValueRange kHourRange{0, 23};
inline constexpr ValueRange kMinuteRange{0, 59};
inline constexpr ValueRange kSecondRange{0, 59};
inline constexpr ValueRange kDayRange{1, 31};
inline constexpr ValueRange kMonthRange{1, 12};
// The century byte holds these years.
inline constexpr ValueRange kYearRange{fields::kFirstYear, fields::kLastYear};

// Either intensity limit in percent; the minimum never exceeds the maximum.
inline constexpr ValueRange kIntensityRange{1, 100};

// The LED test's levels: red has sixteen bits, green and blue eight.
inline constexpr ValueRange kRedLevelRange{0, 0xFFFF};
inline constexpr ValueRange kColourLevelRange{0, 0xFF};

// The sleep-induction durations the device offers, in minutes, in list order.
inline constexpr int kSleepInductionMinutes[] = {10, 20, 30, 40, 50};
constexpr std::span<const int> SleepInductionMinutes() { return kSleepInductionMinutes; }

}  // namespace ombrel::core
