// SPDX-License-Identifier: GPL-3.0-or-later
// What an up-down control does on its own, apart from its parent dialog:
// reading its position back from the edit beside it (its buddy), taking a
// step within its range, choosing the step an arrow makes from its
// acceleration table, and writing the position into the edit. Both window
// systems call these, so a spin behaves the same under Qt and in the tests.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/window.h"

namespace ombrel::ui::spin {

// The thousands separator of the in-memory window and of the C locale.
inline constexpr std::string_view kDefaultGroupSeparator = ",";

// The lower and upper ends of `range`, whichever way round it was set.
int Lowest(Range range);
int Highest(Range range);

// `position` moved inside `range`.
int Clamp(int position, Range range);

// The position the edit's text gives: an optional minus and decimal digits,
// `groupSeparator` skipped; an empty text reads as 0. nullopt when the text
// is no number or lies outside `range`, so the spin keeps its own.
std::optional<int> ReadBuddyPosition(std::string_view text, Range range,
                                     std::string_view groupSeparator = kDefaultGroupSeparator);

// The position after a step of `delta`. Past an end, a wrapping spin goes
// round to the other end and on by the overshoot; any other spin stops at
// the end.
int Step(int position, int delta, Range range, bool wrap);

// The step of one arrow: `direction` +1 (up) or -1 (down) times
// `increment`; a range set high to low counts down on the up arrow.
int ArrowDelta(int direction, int increment, Range range);

// The increment of a step once the arrow has been held `heldSeconds`: the
// last entry of `table` that is due, and one unit before any is. So a
// click (0 s) steps by one even when the table's first entry is larger.
int IncrementAfter(std::span<const SpinAccel> table, std::int64_t heldSeconds);

// The position as the spin writes it into its edit, with `groupSeparator`
// in every group of three digits unless the spin suppresses them.
std::string FormatPosition(int position, bool thousandsSeparators,
                           std::string_view groupSeparator = kDefaultGroupSeparator);

}  // namespace ombrel::ui::spin
