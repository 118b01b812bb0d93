// SPDX-License-Identifier: GPL-3.0-or-later
// ombrelctl against a real PostgreSQL server (started by the tests; they
// skip without it): desks downloading at once, a server that is away, a
// wrong password, moving a local archive in.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/process/ombrel_process.h"
#include "ctl/process/ctl_run.h"
#include "archive/measurement_archive.h"
#include "archive/postgres_server.h"
#include "support/scratch_directory.h"

namespace ombrel::ctl {
namespace {

using app::OmbrelProcess;
using archive::PostgresServer;
using nlohmann::json;

// The tests expect each scenario record to become one use in the archive, so one full download of
// a device stores 40 + 25 = 65 uses, and every count below is built from these two constants.
constexpr std::size_t kSleepUses = 40;
constexpr std::size_t kLightUses = 25;

// Builds count records for one list, with hours starting at firstHour; for example firstHour 22
// and i 3 give hourMinute 2203, day 4 and durationSeconds 603.
json Records(std::size_t count, int firstHour) {
  json records = json::array();
  for (std::size_t i = 0; i < count; ++i) {
    // The minute cycles through i % 60, so with at most 40 records it never wraps here; the
    // growing duration makes every record of a list differ from the others.
    records.push_back({{"hourMinute", firstHour * 100 + static_cast<int>(i % 60)},
                       {"monthYear", 317},
                       {"day", static_cast<int>(i % 28) + 1},
                       {"durationSeconds", 600 + static_cast<int>(i)}});
  }
  // Returns a JSON array in the scenario's record layout, ready to be embedded under a list name.
  return records;
}

// Each test gets a fresh database on the shared server, its own scratch folder and a one-device
// scenario file written there before any command runs.
class OmbrelctlServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.made());
    // Without a running server the whole test is skipped, not failed, and whyNot() says why.
    if (!server_.running()) GTEST_SKIP() << server_.whyNot();
    url_ = server_.NewDatabaseUrl();
    // An empty URL means the database could not be created; lastAdminError() carries the server's
    // reason.
    ASSERT_FALSE(url_.empty()) << server_.lastAdminError();
    // One device with no serial and a stopped clock, holding 40 sleep-induction records from hour
    // 22 and 25 light-therapy records from hour 7.
    std::ofstream(Scenario()) << json{{"devices",
                                       {{{"product", "Ombrel"},
                                         {"clockRunning", false},
                                         {"sleepInductionRecords", Records(kSleepUses, 22)},
                                         {"lightTherapyRecords", Records(kLightUses, 7)}}}}}
                                     .dump();
  }
  // The server object is shared by every test, so restarting it here keeps a test that stopped it
  // from skipping or failing the tests after it.
  void TearDown() override {
    // A test that stopped the server leaves it running for the next one.
    if (!server_.running()) server_.Start();
  }

  // Every scenario path and desk path lives under the scratch folder, so nothing outside it is
  // read or written.
  std::string Scenario() const { return scratch_.Path("scenario.json"); }
  // The desk's default archive, the fallback of a server.
  std::string DeskFile() const { return scratch_.Path("data/ombrel/archive.sqlite"); }

  // The desk's data folder is the test's own, never the user's.
  std::map<std::string, std::string> DeskEnvironment() const {
    // Pointing XDG_DATA_HOME into the scratch folder is what places DeskFile() under it.
    return {{"XDG_DATA_HOME", scratch_.Path("data")}};
  }

  // Runs ombrelctl with the given arguments and returns the finished run; the caller's environment
  // is combined with the desk environment.
  CtlRun Ctl(const std::vector<std::string>& arguments,
             std::map<std::string, std::string> environment = {}) {
    // std::map::merge keeps a key that is already present, so a value the caller passes wins over
    // the desk environment's.
    environment.merge(DeskEnvironment());
    OmbrelProcess process(arguments, environment);
    return Finish(process);
  }
  // Download arguments for the scenario's first device with JSON output; the archive may be either
  // a file path or a server URL.
  std::vector<std::string> Download(const std::string& archive) const {
    return {"--simulate=" + Scenario(), "--device=1", "measurements", "download", "--format=json",
            "--archive=" + archive};
  }

  // Opens the archive read-only and counts its uses; a failed open is recorded as a test failure,
  // not an abort, so the caller's own check still reports.
  std::size_t UsesIn(const std::string& archive) {
    archive::MeasurementArchive reader;
    const archive::ArchiveResult opened = reader.Open(archive, archive::OpenMode::ReadOnly);
    EXPECT_TRUE(opened.ok()) << opened.reason;
    return reader.Uses().uses.size();
  }

  tests::ScratchDirectory scratch_{"ombrelctl-server"};
  // A reference to the one process-wide server, which is why TearDown must restart it after a test
  // stops it.
  PostgresServer& server_ = PostgresServer::Shared();
  // A database URL of its own for each test, set in SetUp.
  std::string url_;
};

// Both processes are started before either is finished, so their downloads overlap; the server
// then holding 65 uses rather than 130 shows that the same records are stored only once.
TEST_F(OmbrelctlServerTest, TwoDesksDownloadingTheSameDeviceAtOnceStoreEveryRecordOnce) {
  OmbrelProcess first(Download(url_), DeskEnvironment());
  OmbrelProcess second(Download(url_), DeskEnvironment());
  // The runs are finished in turn while the second keeps running during the first's wait; each
  // must still report both lists as archived.
  for (OmbrelProcess* process : {&first, &second}) {
    const CtlRun run = Finish(*process);
    ASSERT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(ResultOf(run)["archived"], json::array({"sleep_induction", "light_therapy"}));
    EXPECT_EQ(run.err, "");
  }
  EXPECT_EQ(UsesIn(url_), kSleepUses + kLightUses);
  // With the server reachable, no fallback file may be created under the desk folder.
  EXPECT_FALSE(std::filesystem::exists(DeskFile())) << "nothing had to be kept locally";
}

TEST_F(OmbrelctlServerTest, AServerAwayKeepsTheDownloadLocallyAndSyncPushesItOnce) {
  // With the server stopped, the download must still succeed by falling back to the desk's local
  // archive.
  ASSERT_TRUE(server_.Stop());
  const CtlRun away = Ctl(Download(url_));
  ASSERT_EQ(away.exit, 0) << away.err;
  EXPECT_EQ(ResultOf(away)["archived"], json::array({"sleep_induction", "light_therapy"}));
  // Told once for the run, not once per list.
  const auto told = away.err.find("cannot be reached");
  // The second search starts one character past the first match, so finding nothing proves that
  // the message appears exactly once.
  ASSERT_NE(told, std::string::npos) << away.err;
  EXPECT_EQ(away.err.find("cannot be reached", told + 1), std::string::npos) << away.err;
  // The message names the local file the lists went to.
  EXPECT_NE(away.err.find(DeskFile()), std::string::npos) << away.err;
  EXPECT_EQ(UsesIn(DeskFile()), kSleepUses + kLightUses);

  // Sync is expected to fail with exit 1 while the server is still down, not to drop or move what
  // is kept locally.
  const CtlRun refused = Ctl({"history", "sync", "--archive=" + url_});
  EXPECT_EQ(refused.exit, 1) << "the server is still away";
  EXPECT_NE(refused.err.find("cannot be reached"), std::string::npos) << refused.err;

  ASSERT_TRUE(server_.Start());
  // The first sync after the restart adds all 65 local uses and the second adds 0, while the
  // server's count stays at 65 both times.
  for (const std::size_t added : {kSleepUses + kLightUses, std::size_t{0}}) {
    const CtlRun synced = Ctl({"history", "sync", "--json", "--archive=" + url_});
    ASSERT_EQ(synced.exit, 0) << synced.err;
    EXPECT_EQ(json::parse(synced.out)["result"]["added"], added);
    EXPECT_EQ(UsesIn(url_), kSleepUses + kLightUses);
  }
}

// The server goes away between two devices of one run: the connection the
// first one used is dead when the second one's lists come.
TEST_F(OmbrelctlServerTest, AServerLostDuringARunKeepsTheRestLocallyAndSyncPushesItOnce) {
  using namespace std::chrono_literals;
  // Two devices with the same lists but different serials, so the server should end with 2 × 65 =
  // 130 uses.
  const std::string scenario = scratch_.Path("two-desks.json");
  json devices = json::array();
  for (const auto& [serial, interval] : {std::pair{"DESK-1", 0}, std::pair{"DESK-2", 60}}) {
    devices.push_back({{"product", "Ombrel"},
                       {"serial", serial},
                       {"clockRunning", false},
                       {"recordIntervalMs", interval},
                       {"sleepInductionRecords", Records(kSleepUses, 22)},
                       {"lightTherapyRecords", Records(kLightUses, 7)}});
  }
  std::ofstream(scenario) << json{{"devices", devices}}.dump();
  // The run is kept as a process, not finished, so the server can be stopped while it is still
  // working.
  OmbrelProcess run({"--simulate=" + scenario, "--all", "--quiet", "measurements", "download",
                     "--archive=" + url_},
                    DeskEnvironment());
  // The database is polled every 50 ms for up to 60 s until it holds the first device's 65 uses,
  // or until the run ends.
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  bool firstStored = false;
  while (!firstStored && std::chrono::steady_clock::now() < deadline && run.Running()) {
    archive::MeasurementArchive reader;
    firstStored = reader.Open(url_, archive::OpenMode::ReadOnly).ok() &&
                  reader.Uses().uses.size() == kSleepUses + kLightUses;
    if (!firstStored) std::this_thread::sleep_for(50ms);
  }
  ASSERT_TRUE(firstStored) << "the first device's lists never reached the server";
  // The server is stopped only once the first device's lists are stored, so only the second
  // device's lists can be affected.
  ASSERT_TRUE(server_.Stop());
  const CtlRun lost = Finish(run);
  // Losing the server midway still ends with exit 0, because the lists are kept locally.
  EXPECT_EQ(lost.exit, 0) << lost.err;
  EXPECT_NE(lost.err.find("cannot be reached"), std::string::npos) << lost.err;
  // The local file holds 65 uses, one device's worth, so the first device's lists were not stored
  // twice.
  EXPECT_EQ(UsesIn(DeskFile()), kSleepUses + kLightUses) << "the second device's lists";

  ASSERT_TRUE(server_.Start());
  // Two syncs leave the server at 130 uses, so the second sync adds nothing.
  for (int sync = 0; sync < 2; ++sync) {
    const CtlRun synced = Ctl({"history", "sync", "--quiet", "--archive=" + url_});
    ASSERT_EQ(synced.exit, 0) << synced.err;
    EXPECT_EQ(UsesIn(url_), 2 * (kSleepUses + kLightUses)) << "sync " << sync + 1;
  }
}

TEST_F(OmbrelctlServerTest, ALocalArchiveMovesIntoTheServerOnceWithFrom) {
  const std::string file = scratch_.Path("old-desk.sqlite");
  // Downloads into a plain file first, so that file is the archive to be moved.
  ASSERT_EQ(Ctl(Download(file)).exit, 0);
  // The first sync with --from reports two lists pushed and the second reports no new uses; the
  // server count stays at 65 after each.
  for (const char* expected : {"2 lists pushed into", "0 new uses"}) {
    const CtlRun moved = Ctl({"history", "sync", "--from=" + file, "--archive=" + url_});
    ASSERT_EQ(moved.exit, 0) << moved.err;
    EXPECT_NE(moved.out.find(expected), std::string::npos) << moved.out;
    EXPECT_EQ(UsesIn(url_), kSleepUses + kLightUses);
  }
  // The server's history reads as the file's did.
  const CtlRun listed = Ctl({"history", "list", "--json", "--archive=" + url_});
  ASSERT_EQ(listed.exit, 0) << listed.err;
  // The JSON listing reports the first device's 65 uses read back from the server.
  EXPECT_EQ(json::parse(listed.out)["devices"][0]["result"]["uses"], kSleepUses + kLightUses);
  const std::string csv = scratch_.Path("history.csv");
  const CtlRun exported = Ctl({"history", "export", csv, "--archive=" + url_});
  ASSERT_EQ(exported.exit, 0) << exported.err;
  std::ifstream in(csv);
  std::size_t lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  // 65 uses plus one header give 66 lines in the exported CSV.
  EXPECT_EQ(lines, kSleepUses + kLightUses + 1) << "a header and one line per use";
}

// The report is written by ombrel from the server; a password in the URL
// reaches it although no PGPASSWORD is set, and shows in no output.
TEST_F(OmbrelctlServerTest, TheReportOfAServerArchiveTakesThePasswordOfTheUrl) {
  // Fills the server database so the report has uses to draw.
  ASSERT_EQ(Ctl(Download(url_)).exit, 0);
  // Builds a URL carrying the user and the password, pointing at this test's database on the local
  // port.
  const std::string withPassword = "postgresql://" + std::string(PostgresServer::kUser) + ":" +
                                   PostgresServer::kPassword + "@127.0.0.1:" +
                                   std::to_string(server_.port()) + "/" +
                                   PostgresServer::DatabaseOf(url_);
  const std::string pdf = scratch_.Path("report.pdf");
  // An empty PGPASSWORD leaves the URL as the only place the password can come from.
  const CtlRun report =
      Ctl({"history", "report", pdf, "--archive=" + withPassword}, {{"PGPASSWORD", ""}});
  ASSERT_EQ(report.exit, 0) << report.err;
  std::ifstream written(pdf, std::ios::binary);
  std::string start(4, '\0');
  written.read(start.data(), 4);
  // A PDF file begins with the four bytes "%PDF", so reading them shows that a report was written.
  EXPECT_EQ(start, "%PDF");
  // The password from the URL must not appear in the run's output.
  EXPECT_EQ(report.Output().find(PostgresServer::kPassword), std::string::npos) << report.Output();
}

// Exit 2 marks arguments that sync refuses, and exit 1 marks a source file that is missing; each
// case's text must appear on stderr.
TEST_F(OmbrelctlServerTest, SyncRefusesWhatItCannotDo) {
  struct Case {
    std::vector<std::string> arguments;
    int exit;
    const char* says;
  };
  const std::string file = scratch_.Path("local.sqlite");
  const std::vector<Case> cases{
      {{"history", "sync", "--archive=" + file}, 2, "needs --archive=postgresql://"},
      {{"history", "sync", "extra", "--archive=" + url_}, 2, "takes no file"},
      {{"history", "sync", "--from=" + file, "--archive=" + file}, 2, "push into"},
      {{"history", "sync", "--from=" + scratch_.Path("missing.sqlite"), "--archive=" + url_},
       1,
       "missing.sqlite"},
  };
  for (const Case& each : cases) {
    // The source file is created by a download just before the same-file case, so that case runs
    // against an archive that exists.
    if (each.exit == 2 && each.says == std::string("push into")) {
      ASSERT_EQ(Ctl(Download(file)).exit, 0);
    }
    const CtlRun run = Ctl(each.arguments);
    EXPECT_EQ(run.exit, each.exit) << each.says << ": " << run.err;
    EXPECT_NE(run.err.find(each.says), std::string::npos) << run.err;
  }
  // After these cases nothing was kept in the desk's local archive, so a plain sync succeeds and
  // says so.
  const CtlRun nothing = Ctl({"history", "sync", "--archive=" + url_});
  EXPECT_EQ(nothing.exit, 0) << nothing.err;
  EXPECT_NE(nothing.out.find("nothing kept locally"), std::string::npos) << nothing.out;
}

TEST_F(OmbrelctlServerTest, AWrongPasswordIsSaidClearlyAndShownNowhere) {
  // The wrong password is a distinct literal, so any echo of it in the output can be searched for.
  const std::string wrong = "Wr0ng-horse-battery";
  const std::string withPassword = "postgresql://" + std::string(PostgresServer::kUser) + ":" +
                                   wrong + "@127.0.0.1:" + std::to_string(server_.port()) + "/" +
                                   PostgresServer::DatabaseOf(url_);
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;
  };
  // The wrong password is tried once in the URL, once through PGPASSWORD and once while
  // downloading.
  const std::vector<Case> cases{
      {"in the URL", {"history", "list", "--archive=" + withPassword}, {}},
      {"in PGPASSWORD", {"history", "list", "--archive=" + url_}, {{"PGPASSWORD", wrong}}},
      {"in the URL, downloading", Download(withPassword), {}},
  };
  for (const Case& each : cases) {
    const CtlRun run = Ctl(each.arguments, each.environment);
    EXPECT_NE(run.exit, 0) << each.name;
    EXPECT_NE(run.err.find("password authentication failed"), std::string::npos)
        << each.name << ": " << run.err;
    // The password must appear neither on stdout nor on stderr, for either kind of failure.
    EXPECT_EQ(run.Output().find(wrong), std::string::npos) << each.name << ": " << run.Output();
  }
  // A rejected login must not trigger the local fallback that an unreachable server does.
  EXPECT_FALSE(std::filesystem::exists(DeskFile())) << "a refused login is no server away";
}

}  // namespace
}  // namespace ombrel::ctl
