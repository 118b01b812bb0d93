// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the archive lies in the user's application data, and paths with
// a drive letter or a share are absolute.
#include "archive/archive_location.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#ifdef _WIN32
namespace ombrel::archive {
namespace {

EnvironmentLookup Environment(std::map<std::string, std::string> values) {
  return [values](const char* name) -> std::optional<std::string> {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

TEST(WindowsArchiveLocation, FollowsTheApplicationDataFolder) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::string path;
  };
  const std::string roaming = "C:\\Users\\Zoë\\AppData\\Roaming";
  for (const Case& c : {
           Case{{{"APPDATA", roaming}}, roaming + "\\Ombrel\\archive.sqlite"},
           Case{{{"APPDATA", roaming + "\\"}}, roaming + "\\Ombrel\\archive.sqlite"},
           Case{{{"APPDATA", "d:/profiles/ann"}}, "d:/profiles/ann\\Ombrel\\archive.sqlite"},
           Case{{{"APPDATA", "\\\\server\\profiles\\ann"}},
                "\\\\server\\profiles\\ann\\Ombrel\\archive.sqlite"},
           // Relative, drive-relative or missing: no place rather than the working directory.
           Case{{{"APPDATA", "AppData"}}, ""},
           Case{{{"APPDATA", "C:AppData"}}, ""},
           Case{{{"APPDATA", ""}}, ""},
           // Linux's variables mean nothing here.
           Case{{{"HOME", "C:\\Users\\ann"}, {"XDG_DATA_HOME", "C:\\data"}}, ""},
       }) {
    EXPECT_EQ(DefaultArchivePath(Environment(c.environment)), c.path)
        << (c.environment.count("APPDATA") ? c.environment.at("APPDATA") : "(no APPDATA)");
  }
}

TEST(WindowsArchiveLocation, AServerKeepsTheDefaultFileForWhatItCannotTakeNow) {
  const auto lookup = Environment({{"APPDATA", "C:\\Users\\ann\\AppData\\Roaming"}});
  const std::string local = "C:\\Users\\ann\\AppData\\Roaming\\Ombrel\\archive.sqlite";
  const std::string server = "postgresql://desk@db.clinic/ombrel";
  EXPECT_EQ(ChooseArchive(std::nullopt, lookup).location, local);
  EXPECT_EQ(ChooseArchive(std::string("E:\\a.sqlite"), lookup).location, "E:\\a.sqlite");
  const ArchiveChoice remote = ChooseArchive(server, lookup);
  EXPECT_EQ(remote.location, server);
  EXPECT_EQ(remote.fallbackPath, local);
}

// The system's environment as Windows holds it (UTF-16), not the ANSI code page.
TEST(WindowsArchiveLocation, ReadsTheEnvironmentAsUtf8) {
  ASSERT_NE(_wputenv(L"OMBREL_TEST_FOLDER=C:\\Zo\u00eb"), -1);
  EXPECT_EQ(SystemEnvironment("OMBREL_TEST_FOLDER"), std::optional<std::string>("C:\\Zo\xc3\xab"));
  EXPECT_EQ(SystemEnvironment("OMBREL_TEST_FOLDER_UNSET"), std::nullopt);
}

}  // namespace
}  // namespace ombrel::archive
#endif
