// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archive_location.h"

#include <gtest/gtest.h>

#include <map>

namespace ombrel::archive {
namespace {

// The XDG rules are Linux's; Windows' folder is in archive_location_windows_test.cpp.
#ifndef _WIN32

struct LocationCase {
  const char* name;
  std::map<std::string, std::string> environment;
  const char* path;
};

class ArchiveLocationTest : public ::testing::TestWithParam<LocationCase> {};

TEST_P(ArchiveLocationTest, FollowsTheXdgDataDirectory) {
  const auto& environment = GetParam().environment;
  const auto lookup = [&environment](const char* name) -> std::optional<std::string> {
    const auto found = environment.find(name);
    if (found == environment.end()) return std::nullopt;
    return found->second;
  };
  EXPECT_EQ(DefaultArchivePath(lookup), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, ArchiveLocationTest,
    ::testing::Values(LocationCase{"DataHomeSet",
                                 {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ann"}},
                                 "/data/ombrel/archive.sqlite"},
                    LocationCase{"DataHomeUnset",
                                 {{"HOME", "/home/ann"}},
                                 "/home/ann/.local/share/ombrel/archive.sqlite"},
                    LocationCase{"DataHomeEmpty",
                                 {{"XDG_DATA_HOME", ""}, {"HOME", "/home/ann"}},
                                 "/home/ann/.local/share/ombrel/archive.sqlite"},
                    LocationCase{"DataHomeRelativeIsIgnored",
                                 {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/ann"}},
                                 "/home/ann/.local/share/ombrel/archive.sqlite"},
                    LocationCase{"NoHomeAtAll", {}, ""}),
    [](const ::testing::TestParamInfo<LocationCase>& row) { return std::string(row.param.name); });

TEST(ArchiveChoice, AServerKeepsTheDefaultFileForWhatItCannotTakeNow) {
  const auto lookup = [](const char* name) -> std::optional<std::string> {
    if (std::string(name) == "HOME") return std::string("/home/ann");
    return std::nullopt;
  };
  const std::string local = "/home/ann/.local/share/ombrel/archive.sqlite";
  const std::string server = "postgresql://desk@db.clinic/ombrel";
  struct Case {
    std::optional<std::string> given;
    std::string location;
    std::string fallback;
  };
  for (const Case& c : {Case{std::nullopt, local, ""}, Case{"/srv/a.sqlite", "/srv/a.sqlite", ""},
                        Case{server, server, local}}) {
    const ArchiveChoice choice = ChooseArchive(c.given, lookup);
    EXPECT_EQ(choice.location, c.location);
    EXPECT_EQ(choice.fallbackPath, c.fallback);
  }
}

#endif

}  // namespace
}  // namespace ombrel::archive
