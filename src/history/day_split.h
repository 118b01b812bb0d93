// SPDX-License-Identifier: GPL-3.0-or-later
// The time at which one day of use ends and the next begins. A night's use
// that starts after midnight belongs with the evening before it, so a use
// that starts before the split counts for the previous calendar day.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "history/archived_use.h"
#include "history/calendar_date.h"

namespace ombrel::history {

inline constexpr int kMinutesInDay = 24 * 60;
// Noon, as sleep-therapy reporters split their days: a night is never cut.
inline constexpr int kDefaultDaySplitMinute = 12 * 60;
// Calendar days, split at midnight.
inline constexpr int kMidnightSplit = 0;

// The day a use starting at `start` counts for.
CalendarDate DayOfUse(const UseStart& start, int splitMinute);
// Minutes from the split to the start, 0 to 1439: a night's starts in order.
int MinutesAfterSplit(const UseStart& start, int splitMinute);
// The minute of the day that lies `minutesAfterSplit` after the split.
int ClockMinute(int minutesAfterSplit, int splitMinute);

// "HH:MM" with 00 <= HH <= 23 and 00 <= MM <= 59; none otherwise.
std::optional<int> ParseDaySplit(std::string_view text);
std::string FormatDaySplit(int splitMinute);  // "12:00"

}  // namespace ombrel::history
