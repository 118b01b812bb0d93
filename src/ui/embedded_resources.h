// SPDX-License-Identifier: GPL-3.0-or-later
// The resource files built into the binary (dialog templates, menu,
// strings), by their path under resources/.
#pragma once

#include <cstddef>
#include <string_view>

namespace ombrel::ui::embedded {

struct Resource {
  std::string_view name;
  std::string_view content;
};

extern const Resource kResources[];
extern const std::size_t kResourceCount;

// The content of resource `name`, or an empty view.
std::string_view Find(std::string_view name);

}  // namespace ombrel::ui::embedded
