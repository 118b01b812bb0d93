// SPDX-License-Identifier: GPL-3.0-or-later
// The rule of a digits-only ("number") edit: of the characters the user
// types, it takes decimal digits only. Pasting is not typing and is not
// filtered. Both window systems call this.
#pragma once

#include <string_view>

namespace ombrel::ui {

// Whether an edit takes `typed`, one typed character in UTF-8; an edit that
// is not digits-only takes every character.
bool EditTakesTypedCharacter(bool digitsOnly, std::string_view typed);

}  // namespace ombrel::ui
