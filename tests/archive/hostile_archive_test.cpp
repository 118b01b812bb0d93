// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged or hostile archive file: every impossible value, stranger
// object or wrong kind of file is refused with a reason naming it, never
// read past, run or waited on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>

#include "archive/archive_sync.h"
#include "archive_fixture.h"

namespace ombrel::archive {
namespace {

using namespace std::chrono_literals;
using history::Programme;

// Each case starts from a sound archive so that the only fault a refusal can name is the one the
// case adds.
class HostileArchiveTest : public ArchiveFileTest {
 protected:
  // A good archive with two devices, one with a label, then `damage` run on it raw.
  void MakeArchive(const std::vector<const char*>& damage) {
    {
      MeasurementArchive archive;
      ASSERT_TRUE(archive.Open(ArchivePath(), OpenMode::ReadWrite).ok());
      // Two devices: SN-0001 with two sleep uses and SN-0002 with one light use, whose label gives
      // the patients and loans tables a row for the damage to reach.
      ASSERT_TRUE(archive.Store(ListOf(Programme::SleepInduction, {kMonday, kTuesday})).AllKept(2));
      ASSERT_TRUE(
          archive.Store(ListOf(Programme::LightTherapy, {kWednesday}, "SN-0002")).AllKept(1));
      ASSERT_TRUE(archive.SetPatientLabel("SN-0002", "Bed 4").ok());
    }
    // Opened only after the archive's scope ends, so the archive's own connection is closed before
    // the raw statements change the file.
    RawConnection raw(ArchivePath());
    ASSERT_EQ(raw.Run(damage), "");
  }
};

// One damaged archive: the statements run raw on a sound archive, and `named` is the column or
// object the refusal must mention.
struct Damage {
  const char* what;
  std::vector<const char*> statements;
  const char* named;  // what the reason must name
};

// Each entry breaks a single stored value: a position out of range or of the wrong type, a field
// wider than its device type, an unknown programme, an oversized text, an impossible date, a
// dangling patient, or a bad or duplicated schema version.
const Damage kImpossibleValues[] = {
    {"a negative position",
     {"UPDATE measurements SET position = -100000000 WHERE id = 1"},
     "position"},
    {"a position past any list",
     {"UPDATE measurements SET position = 9000000 WHERE id = 2"},
     "position"},
    {"a text for a position",
     {"UPDATE measurements SET position = 'first' WHERE id = 1"},
     "position"},
    {"a fraction for a position",
     {"UPDATE measurements SET position = 0.5 WHERE id = 1"},
     "position"},
    {"a negative generation",
     {"UPDATE measurements SET list_generation = -1 WHERE id = 1"},
     "list_generation"},
    {"a field past 16 bits",
     {"UPDATE measurements SET hour_minute = 70000 WHERE id = 1"},
     "hour_minute"},
    {"a day past a byte", {"UPDATE measurements SET day = 300 WHERE id = 1"}, "day"},
    {"an unknown programme",
     {"UPDATE measurements SET programme = 'bogus' WHERE id = 1"},
     "programme"},
    {"a century past a byte",
     {"UPDATE measurements SET clock_century = 999 WHERE id = 1"},
     "clock_century"},
    {"an overlong identity",
     {"UPDATE measurements SET device_identity = printf('%.2000c', 'x') WHERE id = 3"},
     "device_identity"},
    {"an overlong patient name",
     {"UPDATE patients SET display_name = printf('%.5000c', 'x')"},
     "display_name"},
    {"a loan from an impossible day", {"UPDATE loans SET from_date = '2024-02-30'"}, "from_date"},
    {"a loan to a patient the archive lacks", {"UPDATE loans SET patient_id = 999"}, "patient_id"},
    {"a negative schema version", {"UPDATE archive_schema SET version = -2"}, "version"},
    {"two schema versions", {"INSERT INTO archive_schema (version) VALUES (2)"}, "version"},
};

// Read as `history list` and `history sync --from` read it: refused, naming the value.
TEST_F(HostileArchiveTest, AnImpossibleValueIsRefusedOnEveryReadWithItsColumnNamed) {
  for (const Damage& damage : kImpossibleValues) {
    SCOPED_TRACE(damage.what);
    MakeArchive(damage.statements);
    // An ASSERT failing inside MakeArchive only leaves that helper, so the loop must stop here
    // itself.
    if (HasFatalFailure()) return;
    MeasurementArchive archive;
    ArchiveResult refused = archive.Open(ArchivePath(), OpenMode::ReadOnly);
    // Some damage is caught at Open and some only when rows are read; the refusal checked is the
    // first failing read, uses before devices.
    if (refused.ok()) {
      const UsesResult uses = archive.Uses();
      const DevicesResult devices = archive.Devices();
      refused = !uses.result.ok() ? uses.result : devices.result;
      // At least one of the two reads must come back with nothing, so a refused read never hands
      // over part of its rows.
      EXPECT_TRUE(uses.uses.empty() || devices.devices.empty());
    }
    EXPECT_EQ(refused.problem, ArchiveProblem::NotAnArchive) << refused.reason;
    EXPECT_NE(refused.reason.find(damage.named), std::string::npos) << refused.reason;
    // Syncing from the damaged archive must fail as well; the target and the archive are removed
    // so the next case starts from nothing.
    const std::string target = scratch_.Path("target.sqlite");
    EXPECT_FALSE(SyncArchive(ArchivePath(), target).result.ok());
    std::remove(target.c_str());
    std::remove(ArchivePath().c_str());
  }
}

// The archive a list goes into holds the impossible value: `history sync`
// into it, and a download, are refused without reading past the list.
TEST_F(HostileArchiveTest, AnImpossibleValueInTheReceivingArchiveRefusesTheStore) {
  // The receiving archive holds two impossible positions, one below and one above any list, while
  // the source archive is sound.
  MakeArchive({"UPDATE measurements SET position = -100000000 WHERE id = 1",
               "UPDATE measurements SET position = 1000000 WHERE id = 2"});
  if (HasFatalFailure()) return;
  const std::string source = scratch_.Path("source.sqlite");
  {
    MeasurementArchive desk;
    ASSERT_TRUE(desk.Open(source, OpenMode::ReadWrite).ok());
    ASSERT_TRUE(desk.Store(ListOf(Programme::SleepInduction, {kMonday, kTuesday})).AllKept(2));
  }
  const SyncOutcome synced = SyncArchive(source, ArchivePath());
  EXPECT_EQ(synced.result.problem, ArchiveProblem::NotAnArchive) << synced.result.reason;
  EXPECT_NE(synced.result.reason.find("position"), std::string::npos) << synced.result.reason;

  // The positions are repaired and the generation is broken instead, so the store below is refused
  // for the generation alone.
  RawConnection raw(ArchivePath());
  ASSERT_EQ(raw.Run({"UPDATE measurements SET position = 0 WHERE id = 1",
                     "UPDATE measurements SET position = 1 WHERE id = 2",
                     "UPDATE list_generations SET generation = -7"}),
            "");
  MeasurementArchive archive;
  ASSERT_TRUE(archive.Open(ArchivePath(), OpenMode::ReadWrite).ok());
  const StoreOutcome stored = archive.Store(ListOf(Programme::SleepInduction, {kMonday}));
  EXPECT_EQ(stored.result.problem, ArchiveProblem::NotAnArchive) << stored.result.reason;
  EXPECT_NE(stored.result.reason.find("generation"), std::string::npos) << stored.result.reason;
  // Recording an erase reads the same generation, so it is refused too.
  EXPECT_FALSE(archive.NoteListErased("SN-0001", Programme::SleepInduction).ok());
}

struct Stranger {
  std::vector<const char*> statements;
  const char* named;
};

// Each entry adds an object the archive's schema does not have: a trigger that would copy
// identities into a new table, a view under the measurements name that recurses without end over
// the renamed table, an extra table, and an extra index.
const Stranger kStrangers[] = {
    {{"CREATE TABLE log (line TEXT)",
      "CREATE TRIGGER copy_uses AFTER INSERT ON measurements BEGIN"
      " INSERT INTO log VALUES (new.device_identity); END"},
     "copy_uses"},
    // A view named like the table, reading itself: a read would spin for ever.
    {{"ALTER TABLE measurements RENAME TO kept",
      "CREATE VIEW measurements AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n)"
      " SELECT * FROM kept, n"},
     "measurements"},
    {{"CREATE TABLE notes (text TEXT)"}, "notes"},
    {{"CREATE INDEX by_day ON measurements (day)"}, "by_day"},
};

TEST_F(HostileArchiveTest, AnArchiveWithAnObjectNotOursIsRefusedNamingIt) {
  for (const Stranger& stranger : kStrangers) {
    SCOPED_TRACE(stranger.named);
    MakeArchive(stranger.statements);
    if (HasFatalFailure()) return;
    // Both modes must refuse, so a read-only open can neither run the trigger nor read through the
    // view.
    for (const OpenMode mode : {OpenMode::ReadOnly, OpenMode::ReadWrite}) {
      MeasurementArchive archive;
      const ArchiveResult refused = archive.Open(ArchivePath(), mode);
      EXPECT_EQ(refused.problem, ArchiveProblem::NotAnArchive) << refused.reason;
      // The name must appear between a space and a comma, so a longer name that merely contains it
      // does not pass.
      EXPECT_NE(refused.reason.find(std::string(" ") + stranger.named + ","), std::string::npos)
          << refused.reason;
    }
    RawConnection raw(ArchivePath());
    // Only the trigger case creates the log table; a zero count in the other cases shows the open
    // created nothing.
    EXPECT_EQ(raw.Value("SELECT count(*) FROM sqlite_master WHERE name = 'log'"),
              std::string(stranger.named) == "copy_uses" ? "1" : "0");
    if (std::string(stranger.named) == "copy_uses") {
      EXPECT_EQ(raw.Value("SELECT count(*) FROM log"), "0") << "the trigger never ran";
    }
    std::remove(ArchivePath().c_str());
  }
}

// Opens `path` on a thread; a FIFO that blocks it is opened for writing
// after the bound, which releases the open, and the test fails.
ArchiveResult OpenWithin(const std::string& path, OpenMode mode) {
  // The lambda holds `path` and `mode` by reference, which is sound only because this function
  // waits for it on both paths below.
  auto opening = std::async(std::launch::async, [&] {
    MeasurementArchive archive;
    return archive.Open(path, mode);
  });
  if (opening.wait_for(20s) == std::future_status::ready) return opening.get();
  // Opening a FIFO for reading blocks until a writer appears; opening it for writing without
  // blocking releases a reader stuck there, so the thread can finish.
  const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
  ADD_FAILURE() << "opening " << path << " blocked";
  // Waits for the released open before closing the write end, so the thread's result is the one
  // returned.
  opening.wait();
  if (writer >= 0) ::close(writer);
  return opening.get();
}

// Three names that are not regular files: a FIFO, a directory and a character device. Each must be
// refused in both modes as CannotOpen with the word that describes its kind.
TEST_F(HostileArchiveTest, OnlyARegularFileIsOpenedAndTheReasonSaysWhatTheNameIs) {
  const std::string fifo = scratch_.Path("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = scratch_.Path("folder");
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  const struct {
    std::string path;
    const char* said;
  } kNames[] = {{fifo, "named pipe"}, {folder, "folder"}, {"/dev/null", "device"}};
  for (const auto& name : kNames) {
    for (const OpenMode mode : {OpenMode::ReadOnly, OpenMode::ReadWrite}) {
      SCOPED_TRACE(name.path);
      const ArchiveResult refused = OpenWithin(name.path, mode);
      EXPECT_EQ(refused.problem, ArchiveProblem::CannotOpen) << refused.reason;
      EXPECT_NE(refused.reason.find(name.said), std::string::npos) << refused.reason;
    }
  }
  // Sync reads its source by the same rule, so naming the FIFO as source gives the same reason.
  const SyncOutcome synced = SyncArchive(fifo, ArchivePath());
  EXPECT_NE(synced.result.reason.find("named pipe"), std::string::npos) << synced.result.reason;
}

}  // namespace
}  // namespace ombrel::archive
