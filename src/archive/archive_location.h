// SPDX-License-Identifier: GPL-3.0-or-later
// Where the archive lives: the file or server `--archive` names, else a
// file in the XDG data directory (on Windows, in the user's application data).
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ombrel::archive {

// Reads one environment variable; none when unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

std::optional<std::string> SystemEnvironment(const char* name);

// $XDG_DATA_HOME/ombrel/archive.sqlite, or $HOME/.local/share/ombrel/
// archive.sqlite when XDG_DATA_HOME is unset, empty or relative (as the XDG
// base directory rules say); empty when HOME is missing too. On Windows
// %APPDATA%\Ombrel\archive.sqlite; empty when APPDATA is unset or relative.
std::string DefaultArchivePath(const EnvironmentLookup& environment = SystemEnvironment);

// What `--archive` (none: not given) makes ombrel and ombrelctl open.
struct ArchiveChoice {
  std::string location;  // a file, or a postgresql:// URL
  // For a server: the local file that keeps what the server cannot take
  // now (the default file); empty for a file.
  std::string fallbackPath;
};

ArchiveChoice ChooseArchive(const std::optional<std::string>& given,
                            const EnvironmentLookup& environment = SystemEnvironment);

}  // namespace ombrel::archive
