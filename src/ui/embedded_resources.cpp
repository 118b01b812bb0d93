// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/embedded_resources.h"

namespace ombrel::ui::embedded {

// Scans kResources in order and returns the content of the first exact name match; an unknown name
// gives an empty view.
std::string_view Find(std::string_view name) {
  for (std::size_t i = 0; i < kResourceCount; ++i) {
    if (kResources[i].name == name) return kResources[i].content;
  }
  return {};
}

}  // namespace ombrel::ui::embedded
