#include "device/device_strings.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace ombrel::device {

bool SameDevicePath(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string BufferText(std::span<const char> buffer) {
  return std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));
}

}  // namespace ombrel::device
