// SPDX-License-Identifier: GPL-3.0-or-later
// What only a shared server shows: a database created from nothing, many
// writers at once, a refused login, a server that does not answer.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "archive/archive_sync.h"
#include "archive/archive_writer.h"
#include "archive/measurement_archive.h"
#include "archive_fixture.h"

namespace ombrel::archive {
namespace {

using history::Programme;

std::vector<device::MeasurementRecord> ListOfUses(int count) {
  std::vector<device::MeasurementRecord> records;
  for (int i = 0; i < count; ++i) {
    records.push_back({static_cast<std::uint16_t>(2200 + i % 60), 317,
                       static_cast<std::uint8_t>(i % 28 + 1), static_cast<std::uint16_t>(60 + i)});
  }
  return records;
}

class PostgresArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!server_.running()) GTEST_SKIP() << server_.whyNot();
    url_ = server_.NewDatabaseUrl();
    ASSERT_FALSE(url_.empty()) << server_.lastAdminError();
  }
  std::string url_;
  PostgresServer& server_ = PostgresServer::Shared();
};

TEST_F(PostgresArchiveTest, AnEmptyDatabaseGetsTheWholeSchemaOnceEvenWhenManyOpenItAtOnce) {
  constexpr int kDesks = 4;
  std::vector<ArchiveResult> results(kDesks);
  {
    std::vector<std::jthread> desks;
    for (int desk = 0; desk < kDesks; ++desk) {
      desks.emplace_back([&, desk] {
        MeasurementArchive archive;
        results[desk] = archive.Open(url_, OpenMode::ReadWrite);
      });
    }
  }
  for (const ArchiveResult& result : results) EXPECT_TRUE(result.ok()) << result.reason;
  MeasurementArchive archive;
  ASSERT_TRUE(archive.Open(url_, OpenMode::ReadOnly).ok());
  EXPECT_TRUE(archive.Uses().result.ok());
  EXPECT_TRUE(archive.Devices().result.ok());
}

TEST_F(PostgresArchiveTest, DesksStoringTheSameListsAtOnceKeepEveryUseOnce) {
  constexpr int kDesks = 4;
  constexpr int kRounds = 5;
  const auto records = ListOfUses(120);
  {
    MeasurementArchive first;
    ASSERT_TRUE(first.Open(url_, OpenMode::ReadWrite).ok());
  }
  std::vector<int> added(kDesks, 0);
  std::vector<std::string> failures(kDesks);
  {
    std::vector<std::jthread> desks;
    for (int desk = 0; desk < kDesks; ++desk) {
      desks.emplace_back([&, desk] {
        MeasurementArchive archive;
        const ArchiveResult opened = archive.Open(url_, OpenMode::ReadWrite);
        if (!opened.ok()) {
          failures[desk] = opened.reason;
          return;
        }
        // Each round one more use, as a list that grows between downloads.
        for (int round = 1; round <= kRounds; ++round) {
          for (const Programme programme : {Programme::SleepInduction, Programme::LightTherapy}) {
            const std::vector<device::MeasurementRecord> part(
                records.begin(), records.begin() + 100 + round * 4);
            const StoreOutcome outcome = archive.Store(ListOf(programme, part));
            if (!outcome.AllKept(part.size())) failures[desk] = outcome.result.reason;
            added[desk] += outcome.added;
          }
        }
      });
    }
  }
  for (const std::string& failure : failures) EXPECT_EQ(failure, "");
  int total = 0;
  for (const int count : added) total += count;
  const int expected = 2 * (100 + kRounds * 4);
  EXPECT_EQ(total, expected) << "each use added by exactly one desk";
  MeasurementArchive archive;
  ASSERT_TRUE(archive.Open(url_, OpenMode::ReadOnly).ok());
  const UsesResult read = archive.Uses();
  ASSERT_EQ(read.uses.size(), static_cast<std::size_t>(expected));
  for (const history::ArchivedUse& use : read.uses) EXPECT_EQ(use.listGeneration, 0);
}

TEST_F(PostgresArchiveTest, AnEraseManyDesksFindAtOnceStartsOneNewGenerationOnly) {
  constexpr int kDesks = 4;
  const auto before = ListOfUses(50);
  auto after = ListOfUses(60);
  after.erase(after.begin(), after.begin() + 10);  // other fields at every known position
  {
    MeasurementArchive first;
    ASSERT_TRUE(first.Open(url_, OpenMode::ReadWrite).ok());
    ASSERT_TRUE(first.Store(ListOf(Programme::SleepInduction, before)).AllKept(before.size()));
  }
  std::vector<std::string> failures(kDesks);
  {
    std::vector<std::jthread> desks;
    for (int desk = 0; desk < kDesks; ++desk) {
      desks.emplace_back([&, desk] {
        MeasurementArchive archive;
        const ArchiveResult opened = archive.Open(url_, OpenMode::ReadWrite);
        const StoreOutcome outcome = archive.Store(ListOf(Programme::SleepInduction, after));
        if (!opened.ok() || !outcome.AllKept(after.size())) failures[desk] = outcome.result.reason;
      });
    }
  }
  for (const std::string& failure : failures) EXPECT_EQ(failure, "");
  MeasurementArchive archive;
  ASSERT_TRUE(archive.Open(url_, OpenMode::ReadWrite).ok());
  // The next download of the same list finds it kept.
  EXPECT_EQ(archive.Store(ListOf(Programme::SleepInduction, after)).added, 0);
  const UsesResult read = archive.Uses();
  ASSERT_EQ(read.uses.size(), before.size() + after.size());
  EXPECT_EQ(read.uses.back().listGeneration, 1);
}

TEST_F(PostgresArchiveTest, ADeskWithTheDocumentedLeastRightsStoresAndReads) {
  {
    MeasurementArchive owner;  // the first start, with the owner's rights
    ASSERT_TRUE(owner.Open(url_, OpenMode::ReadWrite).ok());
  }
  const std::string database = PostgresServer::DatabaseOf(url_);
  const std::string role = "desk_" + database;
  for (const std::string& sql :
       {"CREATE ROLE " + role + " LOGIN PASSWORD '" + PostgresServer::kPassword + "'",
        "REVOKE ALL ON DATABASE " + database + " FROM PUBLIC",
        "GRANT CONNECT ON DATABASE " + database + " TO " + role}) {
    ASSERT_TRUE(server_.Admin(sql)) << sql << ": " << server_.lastAdminError();
  }
  for (const std::string& sql :
       {std::string("REVOKE CREATE ON SCHEMA public FROM PUBLIC"), "GRANT USAGE ON SCHEMA public TO " + role,
        "GRANT SELECT ON archive_schema TO " + role,
        "GRANT SELECT, INSERT ON measurements TO " + role,
        "GRANT SELECT, INSERT, UPDATE ON devices, list_generations, loans TO " + role,
        "GRANT SELECT, INSERT ON patients TO " + role,
        "GRANT UPDATE ON archive_schema TO " + role}) {
    ASSERT_TRUE(server_.Admin(sql, database)) << sql << ": " << server_.lastAdminError();
  }
  std::string deskUrl = url_;
  deskUrl.replace(deskUrl.find("://") + 3, deskUrl.find('@') - deskUrl.find("://") - 3, role);
  MeasurementArchive desk;
  const ArchiveResult opened = desk.Open(deskUrl, OpenMode::ReadWrite);
  ASSERT_TRUE(opened.ok()) << opened.reason;
  EXPECT_TRUE(desk.Store(ListOf(Programme::SleepInduction, ListOfUses(3))).AllKept(3));
  EXPECT_TRUE(desk.NoteListErased("SN-0001", Programme::SleepInduction).ok());
  EXPECT_TRUE(desk.SetPatientLabel("SN-0001", "Bed 2").ok());
  EXPECT_TRUE(desk.Lend("SN-0001", {"Martin", "C-7"}, {2030, 1, 1}).ok());
  EXPECT_TRUE(desk.EndLoan("SN-0001", {2030, 2, 1}).ok());
  EXPECT_EQ(desk.Uses().uses.size(), 3u);
}

TEST_F(PostgresArchiveTest, AWrongPasswordIsRefusedClearlyAndNeverShown) {
  const std::string secret = "n0t-the-R1ght%2Fone";
  std::string url = url_;
  url.insert(url.find('@'), ":" + secret);
  MeasurementArchive archive;
  const ArchiveResult result = archive.Open(url, OpenMode::ReadWrite);
  EXPECT_EQ(result.problem, ArchiveProblem::CannotOpen) << result.reason;
  EXPECT_NE(result.reason.find("password"), std::string::npos) << result.reason;
  for (const std::string& form : {secret, std::string("n0t-the-R1ght/one")}) {
    EXPECT_EQ(result.reason.find(form), std::string::npos) << result.reason;
    EXPECT_EQ(archive.path().find(form), std::string::npos) << archive.path();
  }
  EXPECT_NE(result.reason.find(":***@"), std::string::npos) << result.reason;
}

// Each way a server location can be wrong has its own message.
TEST_F(PostgresArchiveTest, AWrongNameAMalformedUrlAndAForeignSchemaEachSaySo) {
  const std::string database = PostgresServer::DatabaseOf(url_);
  const std::string server = url_.substr(0, url_.rfind('/') + 1);
  ASSERT_TRUE(server_.Admin("CREATE DATABASE foreign_" + database));
  ASSERT_TRUE(server_.Admin("CREATE TABLE clients (name TEXT)", "foreign_" + database));
  ASSERT_TRUE(server_.Admin("CREATE DATABASE triggered_" + database));
  {
    MeasurementArchive made;
    ASSERT_TRUE(made.Open(server + "triggered_" + database, OpenMode::ReadWrite).ok());
  }
  ASSERT_TRUE(server_.Admin(
      "CREATE FUNCTION copy_use() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RETURN NEW; END $$;"
      " CREATE TRIGGER copy_uses BEFORE INSERT ON measurements FOR EACH ROW EXECUTE FUNCTION copy_use()",
      "triggered_" + database));
  const struct {
    std::string location;
    ArchiveProblem problem;
    const char* said;
  } kCases[] = {
      {server + "no_such_" + database, ArchiveProblem::NoSuchDatabase, "has no database of that name"},
      {"postgresql://desk:a/b@127.0.0.1:" + std::to_string(server_.port()), ArchiveProblem::BadUrl,
       "is not a valid postgresql:// URL"},
      {server + "foreign_" + database, ArchiveProblem::NotAnArchive, "a table, clients,"},
      {server + "triggered_" + database, ArchiveProblem::NotAnArchive, "a trigger, copy_uses,"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.location);
    MeasurementArchive archive;
    const ArchiveResult refused = archive.Open(c.location, OpenMode::ReadWrite);
    EXPECT_EQ(refused.problem, c.problem) << refused.reason;
    EXPECT_NE(refused.reason.find(c.said), std::string::npos) << refused.reason;
    EXPECT_EQ(refused.reason.find("XDG_DATA_HOME"), std::string::npos) << refused.reason;
    EXPECT_EQ(refused.reason.find("The file"), std::string::npos) << refused.reason;
    EXPECT_EQ(refused.reason.find("a/b"), std::string::npos) << refused.reason;
  }
}

// libpq takes every limit the URL may give.
TEST_F(PostgresArchiveTest, TheConnectionLimitsOfTheUrlAreTakenByTheServersClient) {
  MeasurementArchive archive;
  const ArchiveResult opened = archive.Open(
      url_ + "?connect_timeout=3&keepalives=1&keepalives_idle=7&keepalives_interval=2"
             "&keepalives_count=2&tcp_user_timeout=9000",
      OpenMode::ReadWrite);
  ASSERT_TRUE(opened.ok()) << opened.reason;
  EXPECT_TRUE(archive.Store(ListOf(Programme::SleepInduction, ListOfUses(2))).AllKept(2));
}

TEST_F(PostgresArchiveTest, TheServerOverTheUnixSocketIsTheSameArchive) {
  {
    MeasurementArchive overTcp;
    ASSERT_TRUE(overTcp.Open(url_, OpenMode::ReadWrite).ok());
    ASSERT_TRUE(overTcp.Store(ListOf(Programme::SleepInduction, ListOfUses(3))).AllKept(3));
  }
  std::string socketDirectory;
  for (const char c : server_.socketDirectory()) {
    socketDirectory += c == '/' ? std::string("%2F") : std::string(1, c);
  }
  const std::string database = url_.substr(url_.rfind('/'));
  MeasurementArchive overSocket;
  const ArchiveResult opened = overSocket.Open(
      "postgresql://" + std::string(PostgresServer::kUser) + "@" + socketDirectory + ":" +
          std::to_string(server_.port()) + database,
      OpenMode::ReadOnly);
  ASSERT_TRUE(opened.ok()) << opened.reason;
  EXPECT_EQ(overSocket.Uses().uses.size(), 3u);
}

TEST_F(PostgresArchiveTest, ListsStoredWhileTheServerIsAwayAreKeptLocallyAndPushedOnceLater) {
  using namespace std::chrono_literals;
  tests::ScratchDirectory desk{"ombrel-desk"};
  ArchiveOptions options;
  options.fallbackPath = desk.Path("archive.sqlite");
  options.serverMilliseconds = 2000;
  {
    MeasurementArchive first;
    ASSERT_TRUE(first.Open(url_, OpenMode::ReadWrite).ok());
  }
  ASSERT_TRUE(server_.Stop());
  {
    ArchiveWriter writer(url_, options);
    writer.Submit(ListOf(Programme::SleepInduction, ListOfUses(30)));
    writer.Submit(ListOf(Programme::LightTherapy, ListOfUses(20)));
    ASSERT_TRUE(writer.WaitUntilIdle(30s));
    const auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 2u);
    for (const WriteOutcome& outcome : outcomes) {
      EXPECT_TRUE(outcome.store.result.ok()) << outcome.store.result.reason;
      EXPECT_TRUE(outcome.keptLocally);
    }
    ASSERT_TRUE(writer.OpenResult().has_value());
    EXPECT_EQ(writer.OpenResult()->problem, ArchiveProblem::Unreachable);
  }
  ASSERT_TRUE(server_.Start());
  {
    // The next start that reaches the server pushes what was kept.
    ArchiveWriter writer(url_, options);
    writer.Submit(ListOf(Programme::SleepInduction, ListOfUses(31)));
    ASSERT_TRUE(writer.WaitUntilIdle(30s));
    const auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].keptLocally);
    EXPECT_EQ(outcomes[0].store.added, 1) << outcomes[0].store.result.reason;
  }
  MeasurementArchive server;
  MeasurementArchive kept;
  ASSERT_TRUE(server.Open(url_, OpenMode::ReadWrite).ok());
  ASSERT_TRUE(kept.Open(options.fallbackPath, OpenMode::ReadOnly).ok());
  // A sync by hand afterwards finds everything there already.
  const SyncOutcome again = PushArchive(kept, server);
  EXPECT_TRUE(again.result.ok()) << again.result.reason;
  EXPECT_EQ(again.added, 0);
  EXPECT_EQ(again.alreadyKept, 50);
  EXPECT_EQ(server.Uses().uses.size(), 51u);
}

// The next start that reaches the server pushes what the file kept, before
// any download of its own (a desk may only read the history that day).
TEST_F(PostgresArchiveTest, AWriterThatStartsAndReachesTheServerPushesTheKeptListsAtOnce) {
  using namespace std::chrono_literals;
  tests::ScratchDirectory desk{"ombrel-desk"};
  ArchiveOptions options;
  options.fallbackPath = desk.Path("archive.sqlite");
  {
    MeasurementArchive kept;
    ASSERT_TRUE(kept.Open(options.fallbackPath, OpenMode::ReadWrite).ok());
    ASSERT_TRUE(kept.Store(ListOf(Programme::SleepInduction, ListOfUses(12))).AllKept(12));
  }
  for (int start = 0; start < 2; ++start) {
    ArchiveWriter writer(url_, options);
    ASSERT_TRUE(writer.WaitUntilIdle(30s));
    ASSERT_TRUE(writer.OpenResult().has_value()) << "start " << start + 1;
    EXPECT_TRUE(writer.OpenResult()->ok()) << writer.OpenResult()->reason;
    MeasurementArchive server;
    ASSERT_TRUE(server.Open(url_, OpenMode::ReadOnly).ok());
    EXPECT_EQ(server.Uses().uses.size(), 12u) << "start " << start + 1;
  }
}

TEST(PostgresUnreachable, ANServerThatDoesNotAnswerIsReportedWithinTheTimeOut) {
  // A loopback port nothing listens on refuses at once; the time-out bounds the rest.
  MeasurementArchive archive;
  ArchiveOptions options;
  options.serverMilliseconds = 2000;
  const auto start = std::chrono::steady_clock::now();
  const ArchiveResult result =
      archive.Open("postgresql://desk:secret@127.0.0.1:1/ombrel", OpenMode::ReadWrite, options);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(result.problem, ArchiveProblem::Unreachable) << result.reason;
  EXPECT_EQ(result.reason.find("secret"), std::string::npos) << result.reason;
}

}  // namespace
}  // namespace ombrel::archive
