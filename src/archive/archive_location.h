// SPDX-License-Identifier: GPL-3.0-or-later
// Where the archive lives when no file is given: the XDG data directory.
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
// base directory rules say); empty when HOME is missing too.
std::string DefaultArchivePath(const EnvironmentLookup& environment = SystemEnvironment);

}  // namespace ombrel::archive
