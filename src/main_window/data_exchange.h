// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' data exchange check of an integer edit, as the platform does
// it: the first edit that holds no integer shows the message and takes the
// focus with its text selected.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/window.h"

namespace ombrel {

inline constexpr char kEnterAnIntegerMessage[] = "Enter an integer.";

std::optional<std::int64_t> ExchangeInteger(ui::Window& window, ui::ControlId edit);

}  // namespace ombrel
