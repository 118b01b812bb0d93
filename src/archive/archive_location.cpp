// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archive_location.h"

#include <cstdlib>

namespace ombrel::archive {
namespace {

constexpr char kArchiveInDataHome[] = "/ombrel/archive.sqlite";
constexpr char kDataHomeUnderHome[] = "/.local/share";

bool IsAbsolute(const std::optional<std::string>& path) {
  return path && !path->empty() && path->front() == '/';
}

}  // namespace

std::optional<std::string> SystemEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::string DefaultArchivePath(const EnvironmentLookup& environment) {
  const auto dataHome = environment("XDG_DATA_HOME");
  if (IsAbsolute(dataHome)) return *dataHome + kArchiveInDataHome;
  const auto home = environment("HOME");
  if (!IsAbsolute(home)) return {};
  return *home + kDataHomeUnderHome + kArchiveInDataHome;
}

}  // namespace ombrel::archive
