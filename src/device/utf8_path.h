// SPDX-License-Identifier: GPL-3.0-or-later
// File names arrive as UTF-8 (command line, control channel, settings). On
// Linux a path is those bytes as they are; on Windows it must become UTF-16,
// which a plain std::string path would read in the ANSI code page instead.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ombrel::device {

// Nothing when the text cannot name a file here (broken UTF-8 on Windows).
inline std::optional<std::filesystem::path> PathFromUtf8(std::string_view utf8) {
  try {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace ombrel::device
