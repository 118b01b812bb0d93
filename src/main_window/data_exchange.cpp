// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/data_exchange.h"

#include "core/field_rules.h"

namespace ombrel {

// When parsing fails, the message, the focus and a selection of the whole text (0 to -1) all
// happen before nullopt is returned, so the caller can stop at this edit.
std::optional<std::int64_t> ExchangeInteger(ui::Window& window, ui::ControlId edit) {
  const auto value = fields::ParseExchangedInteger(window.GetText(edit));
  if (!value) {
    window.MessageBox(kEnterAnIntegerMessage);
    window.SetFocus(edit);
    window.SetSel(edit, 0, -1);
  }
  return value;
}

}  // namespace ombrel
