// The library's strings: device paths compare without regard to letter
// case, and a string buffer's text ends at its NUL or at the buffer's end.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ombrel::device {

bool SameDevicePath(std::string_view a, std::string_view b);

std::string BufferText(std::span<const char> buffer);

}  // namespace ombrel::device
