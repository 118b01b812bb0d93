// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archive_target.h"

#include <gtest/gtest.h>

#include "archive/sql_dialect.h"

namespace ombrel::archive {
namespace {

struct UrlCase {
  const char* url;
  const char* user;
  std::optional<std::string> password;
  const char* host;
  std::optional<int> port;
  const char* database;
  const char* sslMode;
};

class ServerUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(ServerUrlTest, GivesItsParts) {
  const UrlCase& c = GetParam();
  const ServerAddressResult parsed = ParseServerUrl(c.url);
  ASSERT_TRUE(parsed.address.has_value()) << parsed.error;
  EXPECT_EQ(parsed.address->user, c.user);
  EXPECT_EQ(parsed.address->password, c.password);
  EXPECT_EQ(parsed.address->host, c.host);
  EXPECT_EQ(parsed.address->port, c.port);
  EXPECT_EQ(parsed.address->database, c.database);
  EXPECT_EQ(parsed.address->sslMode, c.sslMode);
  // Handed on to another program without its password, it names the same server.
  const std::string handedOn = UrlWithoutPassword(*parsed.address);
  const ServerAddressResult again = ParseServerUrl(handedOn);
  ASSERT_TRUE(again.address.has_value()) << handedOn << ": " << again.error;
  EXPECT_EQ(again.address->password, std::nullopt) << handedOn;
  EXPECT_EQ(again.address->user, c.user) << handedOn;
  EXPECT_EQ(again.address->host, c.host) << handedOn;
  EXPECT_EQ(again.address->port, c.port) << handedOn;
  EXPECT_EQ(again.address->database, c.database) << handedOn;
  EXPECT_EQ(again.address->sslMode, c.sslMode) << handedOn;
}

INSTANTIATE_TEST_SUITE_P(
    Urls, ServerUrlTest,
    ::testing::Values(
        UrlCase{"postgresql://db.clinic/ombrel", "", std::nullopt, "db.clinic", std::nullopt,
                "ombrel", ""},
        UrlCase{"postgresql://desk@db.clinic:6543/ombrel?sslmode=verify-full", "desk",
                std::nullopt, "db.clinic", 6543, "ombrel", "verify-full"},
        UrlCase{"postgresql://desk:s%40cr%3At@10.0.0.5/ombrel", "desk", "s@cr:t", "10.0.0.5",
                std::nullopt, "ombrel", ""},
        UrlCase{"postgres://desk:p@ss@[::1]:5433/ombrel", "desk", "p@ss", "::1", 5433, "ombrel",
                ""},
        UrlCase{"postgresql://%2Fvar%2Frun%2Fpostgresql:5432/ombrel", "", std::nullopt,
                "/var/run/postgresql", 5432, "ombrel", ""},
        UrlCase{"postgresql://db:65535/ombrel", "", std::nullopt, "db", 65535, "ombrel", ""},
        // An '@' after the host belongs to the database's name.
        UrlCase{"postgresql://desk@db.clinic:5432/omb@rel", "desk", std::nullopt, "db.clinic",
                5432, "omb@rel", ""}));

class RefusedUrlTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RefusedUrlTest, SaysWhyAndNeverQuotesThePassword) {
  const ServerAddressResult parsed = ParseServerUrl(GetParam());
  EXPECT_FALSE(parsed.address.has_value());
  EXPECT_FALSE(parsed.error.empty());
  EXPECT_EQ(parsed.error.find("hunter2"), std::string::npos) << parsed.error;
  EXPECT_EQ(MaskUrlPassword(GetParam()).find("hunter2"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Urls, RefusedUrlTest,
                         ::testing::Values("/home/desk/archive.sqlite",
                                         "postgresql://desk:hunter2@db.clinic",
                                         "postgresql://desk:hunter2@db.clinic/",
                                         "postgresql://desk:hunter2@db.clinic:65536/ombrel",
                                         "postgresql://desk:hunter2@db.clinic:0/ombrel",
                                         "postgresql://desk:hunter2@db.clinic:x/ombrel",
                                         "postgresql://desk:hunter2@/ombrel",
                                         "postgresql://desk:hunt%2@db.clinic/ombrel",
                                         "postgresql://desk:hunter2@db.clinic/omb%zzrel",
                                         "postgresql://desk:hunter2@db.clinic/ombrel?sslmode=maybe",
                                         "postgresql://desk:hunter2@db.clinic/ombrel?password=x",
                                         // Raw '/', '?' and '@' in the password.
                                         "postgresql://desk:hunter2/x@db.clinic/ombrel",
                                         "postgresql://desk:hunter2?x@db.clinic/ombrel",
                                         "postgresql://desk:hun/ter2?@db.clinic:5432/ombrel",
                                         "postgresql://desk:hunter2@db.clinic/ombrel?keepalives=2",
                                         "postgresql://desk:hunter2@db.clinic/ombrel?tcp_user_timeout=-1",
                                         "postgresql://desk:hunter2@db.clinic/ombrel?keepalives_count=x"));

TEST(ServerUrl, TakesTheConnectionLimitsAndShowsThem) {
  const auto parsed = ParseServerUrl(
      "postgresql://db/ombrel?connect_timeout=3&keepalives_idle=7&tcp_user_timeout=9000"
      "&sslmode=require&keepalives=0&keepalives_interval=2&keepalives_count=4");
  ASSERT_TRUE(parsed.address.has_value()) << parsed.error;
  EXPECT_EQ(parsed.address->limits, (std::map<std::string, std::string>{
                                        {"connect_timeout", "3"},
                                        {"keepalives", "0"},
                                        {"keepalives_count", "4"},
                                        {"keepalives_idle", "7"},
                                        {"keepalives_interval", "2"},
                                        {"tcp_user_timeout", "9000"}}));
  const auto again = ParseServerUrl(DisplayUrl(*parsed.address));
  ASSERT_TRUE(again.address.has_value()) << again.error;
  EXPECT_EQ(again.address->limits, parsed.address->limits);
  EXPECT_EQ(again.address->sslMode, "require");
  // The tool's own limits, each replaced by the URL's.
  const QString options = ServerConnectOptions(5000, parsed.address->limits, "require");
  EXPECT_EQ(options.toStdString(),
            "connect_timeout=3;keepalives=0;keepalives_count=4;keepalives_idle=7;"
            "keepalives_interval=2;sslmode=require;tcp_user_timeout=9000");
  EXPECT_EQ(ServerConnectOptions(5000, {}, "").toStdString(),
            "connect_timeout=5;keepalives=1;keepalives_count=3;keepalives_idle=10;"
            "keepalives_interval=5;tcp_user_timeout=20000");
}

TEST(ServerUrl, ItsPasswordIsOverwrittenInTheProgramsArguments) {
  std::string tool = "ombrelctl";
  std::string option = "--archive=postgresql://desk:hun/ter@2@db:5432/ombrel";
  std::string apart = "postgres://:hunter2@db/ombrel";
  std::string file = "--archive=/home/desk/archive.sqlite";
  std::string noPassword = "postgresql://desk@db:5432/omb@rel";
  char* argv[] = {tool.data(), option.data(), apart.data(), file.data(), noPassword.data(), nullptr};
  HidePasswordsInArguments(5, argv);
  EXPECT_STREQ(argv[1], "--archive=postgresql://desk:*********@db:5432/ombrel");
  EXPECT_STREQ(argv[2], "postgres://:*******@db/ombrel");
  EXPECT_STREQ(argv[3], "--archive=/home/desk/archive.sqlite");
  EXPECT_STREQ(argv[4], "postgresql://desk@db:5432/omb@rel");
}

TEST(ServerUrl, IsToldFromAFilePath) {
  EXPECT_TRUE(IsServerUrl("postgresql://h/d"));
  EXPECT_TRUE(IsServerUrl("postgres://h/d"));
  EXPECT_FALSE(IsServerUrl("/tmp/postgresql://h/d"));
  EXPECT_FALSE(IsServerUrl("archive.sqlite"));
}

TEST(PasswordMask, HidesThePasswordInEveryFormItCanTake) {
  const std::optional<std::string> password = "s@cr:t";
  EXPECT_EQ(MaskPassword("FATAL: s@cr:t and s%40cr%3At", password), "FATAL: *** and ***");
  EXPECT_EQ(MaskPassword("nothing secret", std::nullopt), "nothing secret");
  EXPECT_EQ(MaskUrlPassword("postgresql://desk:s%40cr@db/ombrel"), "postgresql://desk:***@db/ombrel");
  EXPECT_EQ(MaskUrlPassword("postgresql://db:5432/ombrel"), "postgresql://db:5432/ombrel");
  // A password with no user name is still a password.
  EXPECT_EQ(MaskUrlPassword("postgresql://:hunter2@db/ombrel"), "postgresql://:***@db/ombrel");
  // Parse or no parse: up to the last '@'.
  EXPECT_EQ(MaskUrlPassword("postgresql://desk:a/b?c@d@db/ombrel"), "postgresql://desk:***@db/ombrel");
  EXPECT_EQ(MaskUrlPassword("postgresql://desk@db:5432/omb@rel"), "postgresql://desk@db:5432/omb@rel");
  const auto parsed = ParseServerUrl("postgresql://desk:s%40cr%3At@db:5432/ombrel?sslmode=require");
  ASSERT_TRUE(parsed.address.has_value());
  EXPECT_EQ(DisplayUrl(*parsed.address), "postgresql://desk:***@db:5432/ombrel?sslmode=require");
}

}  // namespace
}  // namespace ombrel::archive
