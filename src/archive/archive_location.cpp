// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archive_location.h"

#include <cstdlib>

#include "archive/archive_target.h"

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

ArchiveChoice ChooseArchive(const std::optional<std::string>& given,
                            const EnvironmentLookup& environment) {
  if (!given) return {DefaultArchivePath(environment), {}};
  if (!IsServerUrl(*given)) return {*given, {}};
  return {*given, DefaultArchivePath(environment)};
}

}  // namespace ombrel::archive
