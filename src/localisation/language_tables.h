// SPDX-License-Identifier: GPL-3.0-or-later
// The main dialog's side of the six languages: which menu command picks which
// language, and the captions of the controls and menu items that follow it.
// The texts every front end shares are in core/language_texts.h.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "core/language_texts.h"

namespace ombrel::localisation {

// The menu command of a language; 0 when `language` is outside 0..5.
int CommandForLanguage(int language);
// The language of a menu command; nullopt for any other command.
std::optional<int> LanguageForCommand(int command);

// A control of the main dialog whose caption follows the language.
struct ControlLabel {
  int controlId;
  std::array<std::string_view, kLanguageCount> texts;
};
// 1090, 1044, 1084, 1087, 1088, 1076, 1003, 1069, in the order they are set.
std::span<const ControlLabel> RelabelledControls();

// A menu item whose caption follows the language.
struct MenuLabel {
  int command;
  std::array<std::string_view, kLanguageCount> texts;
};
// 32786, 32784, 32787, 32783, in the order they are set.
std::span<const MenuLabel> RelabelledMenuItems();

}  // namespace ombrel::localisation
