// SPDX-License-Identifier: GPL-3.0-or-later
// What an up-down control does on its own, apart from its parent dialog:
// reading its position back from the edit beside it, taking a step within
// its range, and writing the position into that edit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/window.h"

namespace ombrel::testing::spin {

// The position the edit's text gives: an optional minus and decimal digits,
// thousands separators skipped; an empty text reads as 0. nullopt when the
// text is no number or lies outside `range`, so the spin keeps its own.
std::optional<int> ReadBuddyPosition(std::string_view text, ui::Range range);

// The position after a step of `delta`. Past an end, a wrapping spin goes
// round to the other end and on by the overshoot; any other spin stops at
// the end.
int Step(int position, int delta, ui::Range range, bool wrap);

// The position as the spin writes it into its edit, with a separator in
// every group of three digits unless the spin suppresses them.
std::string FormatPosition(int position, bool thousandsSeparators);

}  // namespace ombrel::testing::spin
