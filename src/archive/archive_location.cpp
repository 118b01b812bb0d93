// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archive_location.h"

#include <QString>
#include <QtGlobal>
#include <cstdlib>

#include "archive/archive_target.h"

namespace ombrel::archive {
namespace {

#ifdef _WIN32
constexpr char kArchiveInAppData[] = "\\Ombrel\\archive.sqlite";

// "C:\..." or "C:/..." (a drive letter and its root), or a share ("\\server\...").
bool IsAbsolute(const std::optional<std::string>& path) {
  if (!path || path->size() < 3) return false;
  const auto isSlash = [](char c) { return c == '\\' || c == '/'; };
  const char drive = (*path)[0];
  const bool hasDrive = ((drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z')) &&
                        (*path)[1] == ':' && isSlash((*path)[2]);
  return hasDrive || (isSlash((*path)[0]) && isSlash((*path)[1]));
}
#else
constexpr char kArchiveInDataHome[] = "/ombrel/archive.sqlite";
constexpr char kDataHomeUnderHome[] = "/.local/share";

bool IsAbsolute(const std::optional<std::string>& path) {
  return path && !path->empty() && path->front() == '/';
}
#endif

}  // namespace

std::optional<std::string> SystemEnvironment(const char* name) {
#ifdef _WIN32
  // getenv gives the ANSI code page there; paths are UTF-8 here.
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  return qEnvironmentVariable(name).toStdString();
#else
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
#endif
}

#ifdef _WIN32
// The user's roaming application-data folder, the one Qt's AppDataLocation
// is under; Qt's own name would add the program's name, and ombrel and
// ombrelctl must share one archive.
std::string DefaultArchivePath(const EnvironmentLookup& environment) {
  const auto appData = environment("APPDATA");
  if (!IsAbsolute(appData)) return {};
  std::string folder = *appData;
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder + kArchiveInAppData;
}
#else
std::string DefaultArchivePath(const EnvironmentLookup& environment) {
  const auto dataHome = environment("XDG_DATA_HOME");
  if (IsAbsolute(dataHome)) return *dataHome + kArchiveInDataHome;
  const auto home = environment("HOME");
  if (!IsAbsolute(home)) return {};
  return *home + kDataHomeUnderHome + kArchiveInDataHome;
}
#endif

ArchiveChoice ChooseArchive(const std::optional<std::string>& given,
                            const EnvironmentLookup& environment) {
  if (!given) return {DefaultArchivePath(environment), {}};
  if (!IsServerUrl(*given)) return {*given, {}};
  return {*given, DefaultArchivePath(environment)};
}

}  // namespace ombrel::archive
