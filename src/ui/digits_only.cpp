// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/digits_only.h"

namespace ombrel::ui {

bool EditTakesTypedCharacter(bool digitsOnly, std::string_view typed) {
  if (!digitsOnly) return true;
  // The digits the edit's number is read with; other scripts' digits would
  // leave text no field can read.
  return typed.size() == 1 && typed.front() >= '0' && typed.front() <= '9';
}

}  // namespace ombrel::ui
