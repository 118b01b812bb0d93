// SPDX-License-Identifier: GPL-3.0-or-later
// A server that stops answering after the connection was made (its host
// frozen: SIGSTOP): no statement, no writer and no quit waits for it past
// a bound, and no list is lost.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "archive/archive_writer.h"
#include "archive/measurement_archive.h"
#include "archive_fixture.h"

namespace ombrel::archive {
namespace {

using namespace std::chrono_literals;
using history::Programme;

// Far above every bound the archive sets, far below "for ever".
constexpr auto kHangBound = 60s;

std::vector<device::MeasurementRecord> Uses(int count) {
  std::vector<device::MeasurementRecord> records;
  for (int i = 0; i < count; ++i) {
    records.push_back({static_cast<std::uint16_t>(2200 + i), 317,
                       static_cast<std::uint8_t>(i % 28 + 1), static_cast<std::uint16_t>(60 + i)});
  }
  return records;
}

class PostgresSilenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!server_.running()) GTEST_SKIP() << server_.whyNot();
    url_ = server_.NewDatabaseUrl();
    ASSERT_FALSE(url_.empty()) << server_.lastAdminError();
    // The desks' own limit: a tighter one would cut statements of a loaded machine.
    options_.fallbackPath = desk_.Path("archive.sqlite");
  }
  std::vector<int> Backends() { return server_.BackendsOf(PostgresServer::DatabaseOf(url_)); }
  std::size_t UsesIn(const std::string& location) {
    MeasurementArchive archive;
    if (!archive.Open(location, OpenMode::ReadOnly).ok()) return 0;
    return archive.Uses().uses.size();
  }
  // Stores one list and waits for it: the writer's connection is made.
  void Connect(ArchiveWriter& writer) {
    writer.Submit(ListOf(Programme::SleepInduction, Uses(2)));
    ASSERT_TRUE(writer.WaitUntilIdle(kHangBound));
    const auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    ASSERT_FALSE(outcomes[0].keptLocally) << outcomes[0].store.result.reason;
    ASSERT_TRUE(outcomes[0].store.AllKept(2)) << outcomes[0].store.result.reason;
  }

  PostgresServer& server_ = PostgresServer::Shared();
  tests::ScratchDirectory desk_{"ombrel-desk"};
  std::string url_;
  ArchiveOptions options_;
};

// The whole server frozen: the statement is cut, the connection opened
// again once in vain, and the list kept in the local file.
TEST_F(PostgresSilenceTest, AFrozenServerCostsAListSecondsAndTheListIsKeptLocally) {
  ArchiveWriter writer(url_, options_);
  Connect(writer);
  if (HasFatalFailure()) return;
  std::vector<int> frozen = Backends();
  frozen.push_back(server_.PostmasterPid());
  FrozenProcesses freeze(frozen);
  writer.Submit(ListOf(Programme::SleepInduction, Uses(5)));
  const bool done = writer.WaitUntilIdle(kHangBound);
  freeze.Thaw();
  ASSERT_TRUE(done) << "the writer waited on the frozen server";
  const auto outcomes = writer.TakeOutcomes();
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(outcomes[0].keptLocally) << outcomes[0].store.result.reason;
  EXPECT_TRUE(outcomes[0].store.AllKept(5)) << outcomes[0].store.result.reason;
  EXPECT_EQ(UsesIn(options_.fallbackPath), 5u);
  // The server back: the next list opens a connection anew and goes there.
  writer.Submit(ListOf(Programme::SleepInduction, Uses(6)));
  ASSERT_TRUE(writer.WaitUntilIdle(kHangBound));
  const auto later = writer.TakeOutcomes();
  ASSERT_EQ(later.size(), 1u);
  EXPECT_FALSE(later[0].keptLocally) << later[0].store.result.reason;
  EXPECT_TRUE(later[0].store.AllKept(6)) << later[0].store.result.reason;
  EXPECT_EQ(UsesIn(url_), 6u) << "the kept list pushed, and the new use";
}

// Only the connection's own server process frozen (or the connection
// dropped on the way): the one new connection takes the list.
TEST_F(PostgresSilenceTest, ALostConnectionIsOpenedAgainOnceAndTheListGoesToTheServer) {
  ArchiveWriter writer(url_, options_);
  Connect(writer);
  if (HasFatalFailure()) return;
  FrozenProcesses freeze(Backends());
  writer.Submit(ListOf(Programme::SleepInduction, Uses(4)));
  const bool done = writer.WaitUntilIdle(kHangBound);
  freeze.Thaw();
  ASSERT_TRUE(done) << "the writer waited on the frozen connection";
  const auto outcomes = writer.TakeOutcomes();
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_FALSE(outcomes[0].keptLocally);
  EXPECT_EQ(outcomes[0].store.added, 2) << outcomes[0].store.result.reason;
  EXPECT_EQ(UsesIn(url_), 4u);
}

// Quitting with lists queued while the server is frozen: the quit takes a
// few seconds, not the server's time, and every list is kept somewhere.
TEST_F(PostgresSilenceTest, AQuitDoesNotWaitForAFrozenServerAndKeepsItsListsLocally) {
  options_.serverMilliseconds = 120000;  // only the quit's own bound applies
  std::vector<int> frozen;
  auto writer = std::make_unique<ArchiveWriter>(url_, options_);
  Connect(*writer);
  if (HasFatalFailure()) return;
  frozen = Backends();
  frozen.push_back(server_.PostmasterPid());
  FrozenProcesses freeze(frozen);
  writer->Submit(ListOf(Programme::SleepInduction, Uses(6)));
  writer->Submit(ListOf(Programme::LightTherapy, Uses(3)));
  auto quitting = std::async(std::launch::async, [&] { writer.reset(); });
  const bool quit = quitting.wait_for(kHangBound) == std::future_status::ready;
  freeze.Thaw();
  quitting.wait();
  ASSERT_TRUE(quit) << "the quit waited on the frozen server";
  MeasurementArchive kept;
  ASSERT_TRUE(kept.Open(options_.fallbackPath, OpenMode::ReadOnly).ok());
  EXPECT_EQ(kept.Uses().uses.size(), 9u);
}

// A reader (the history window, `history list`) on a frozen server gets
// an answer within its limit, saying the server is away.
TEST_F(PostgresSilenceTest, AReadFromAFrozenServerEndsWithinTheLimitAsUnreachable) {
  // The connection lives on one thread, as Qt SQL asks; the test freezes between.
  std::promise<bool> opened;
  std::promise<void> frozen;
  auto reading = std::async(std::launch::async, [&] {
    MeasurementArchive archive;
    const bool ok = archive.Open(url_, OpenMode::ReadWrite, options_).ok() &&
                    archive.Store(ListOf(Programme::SleepInduction, Uses(3))).AllKept(3);
    opened.set_value(ok);
    frozen.get_future().wait();
    return archive.Uses();
  });
  ASSERT_TRUE(opened.get_future().get());
  FrozenProcesses freeze(Backends());
  frozen.set_value();
  const bool done = reading.wait_for(kHangBound) == std::future_status::ready;
  freeze.Thaw();
  ASSERT_TRUE(done) << "the read waited on the frozen server";
  const UsesResult read = reading.get();
  EXPECT_EQ(read.result.problem, ArchiveProblem::Unreachable) << read.result.reason;
  EXPECT_NE(read.result.reason.find("did not answer within 5 s"), std::string::npos)
      << read.result.reason;
}

}  // namespace
}  // namespace ombrel::archive
