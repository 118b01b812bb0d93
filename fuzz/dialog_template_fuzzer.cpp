// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog and menu template parsers over any text: a template either
// parses or is refused with nullopt, never a crash or an exception.
#include <cstdint>
#include <string_view>

#include "ui/dialog_template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ombrel::ui::ParseDialogTemplate(text);
  ombrel::ui::ParseMenuTemplate(text);
  return 0;
}
