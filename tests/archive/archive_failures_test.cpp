// SPDX-License-Identifier: GPL-3.0-or-later
// An archive that cannot be written: a defined result with a reason, and
// nothing lost once it can be written again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <thread>

#include "archive/archive_sync.h"
#include "archive/measurement_archive.h"
#include "archive_fixture.h"

namespace ombrel::archive {
namespace {

using history::Programme;

// Makes a file read-only for as long as it lives. Root ignores the mode, so
// for root the file is also made immutable, which binds root too.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(std::string path) : path_(std::move(path)) {
    chmod(path_.c_str(), 0444);
    if (geteuid() == 0) SetImmutable(true);
    const int probe = open(path_.c_str(), O_WRONLY);
    refusesWrites_ = probe < 0;
    if (probe >= 0) close(probe);
  }
  ~ReadOnlyFile() {
    if (geteuid() == 0) SetImmutable(false);
    chmod(path_.c_str(), 0644);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  bool refusesWrites() const { return refusesWrites_; }

 private:
  void SetImmutable(bool immutable) {
    const int file = open(path_.c_str(), O_RDONLY);
    if (file < 0) return;
    int flags = 0;
    if (ioctl(file, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      ioctl(file, FS_IOC_SETFLAGS, &flags);
    }
    close(file);
  }

  std::string path_;
  bool refusesWrites_ = false;
};

constexpr device::MeasurementRecord kUse{2250, 317, 6, 1800};

class ArchiveFailuresTest : public ArchiveFileTest {
 protected:
  void CreateArchive() {
    MeasurementArchive archive;
    ASSERT_TRUE(archive.Open(ArchivePath(), OpenMode::ReadWrite).ok());
    ASSERT_TRUE(archive.Store(ListOf(Programme::SleepInduction, {kUse})).result.ok());
  }
};

TEST_F(ArchiveFailuresTest, AReadOnlyFileIsReportedAtOpeningAndStillReads) {
  CreateArchive();
  ReadOnlyFile readOnly(ArchivePath());
  if (!readOnly.refusesWrites()) GTEST_SKIP() << "this file system cannot make a file read-only";
  MeasurementArchive archive;
  const ArchiveResult opened = archive.Open(ArchivePath(), OpenMode::ReadWrite);
  EXPECT_EQ(opened.problem, ArchiveProblem::ReadOnly) << opened.reason;
  EXPECT_NE(opened.reason.find("read-only"), std::string::npos) << opened.reason;
  EXPECT_FALSE(archive.Store(ListOf(Programme::SleepInduction, {kUse})).result.ok());

  MeasurementArchive reader;
  ASSERT_TRUE(reader.Open(ArchivePath(), OpenMode::ReadOnly).ok());
  EXPECT_EQ(reader.Uses().uses.size(), 1u);
}

TEST_F(ArchiveFailuresTest, ALockHeldByAnotherProgramIsReportedAndNothingIsLost) {
  CreateArchive();
  MeasurementArchive archive;
  ASSERT_TRUE(archive.Open(ArchivePath(), OpenMode::ReadWrite, {50}).ok());
  const auto list = ListOf(Programme::SleepInduction, {kUse, {2300, 317, 7, 600}});
  {
    RawConnection other(ArchivePath());
    ASSERT_EQ(other.Run({"BEGIN EXCLUSIVE"}), "");
    const StoreOutcome refused = archive.Store(list);
    EXPECT_EQ(refused.result.problem, ArchiveProblem::Locked) << refused.result.reason;
    EXPECT_NE(refused.result.reason.find("locked"), std::string::npos) << refused.result.reason;
    EXPECT_FALSE(refused.AllKept(list.records.size()));

    MeasurementArchive latecomer;
    EXPECT_EQ(latecomer.Open(ArchivePath(), OpenMode::ReadWrite, {50}).problem,
              ArchiveProblem::Locked);
    ASSERT_EQ(other.Run({"ROLLBACK"}), "");
  }
  // The lock gone, the same list goes in whole.
  const StoreOutcome stored = archive.Store(list);
  EXPECT_TRUE(stored.AllKept(list.records.size())) << stored.result.reason;
  EXPECT_EQ(stored.added, 1);
}

// Many downloads at once: a lock held past one wait is waited for again,
// and the list goes in once it is free.
TEST_F(ArchiveFailuresTest, ALockHeldLongerThanOneWaitIsWaitedForAgainAndTheListStored) {
  using namespace std::chrono_literals;
  CreateArchive();
  const auto list = ListOf(Programme::SleepInduction, {kUse, {2300, 317, 7, 600}});
  RawConnection other(ArchivePath());
  // Another program's write transaction, as a second download holds it.
  ASSERT_EQ(other.Run({"BEGIN IMMEDIATE"}), "");
  auto storing = std::async(std::launch::async, [&] {
    MeasurementArchive writer;  // its connection on this thread, as Qt SQL asks
    ArchiveOptions options;
    options.busyMilliseconds = 1000;
    if (const ArchiveResult open = writer.Open(ArchivePath(), OpenMode::ReadWrite, options);
        !open.ok()) {
      return StoreOutcome{open, 0, 0, 0};
    }
    return writer.Store(list);
  });
  // Longer than one wait, shorter than the tries together.
  std::this_thread::sleep_for(1500ms);
  ASSERT_EQ(other.Run({"ROLLBACK"}), "");
  const StoreOutcome stored = storing.get();
  EXPECT_TRUE(stored.AllKept(2)) << stored.result.reason;
  EXPECT_EQ(stored.added, 1);
}

TEST_F(ArchiveFailuresTest, AFolderThatCannotBeMadeIsReported) {
  std::ofstream(scratch_.Path("plain-file")) << "x";
  MeasurementArchive archive;
  const ArchiveResult opened =
      archive.Open(scratch_.Path("plain-file") + "/ombrel/archive.sqlite", OpenMode::ReadWrite);
  EXPECT_EQ(opened.problem, ArchiveProblem::CannotOpen);
  EXPECT_FALSE(opened.reason.empty());
}

// SQLite's own "cannot open": the name is a link into a folder that is not there.
TEST_F(ArchiveFailuresTest, AFileSQLiteCannotOpenIsReportedAsCannotOpen) {
  const std::string link = scratch_.Path("linked.sqlite");
  ASSERT_EQ(symlink(scratch_.Path("gone/archive.sqlite").c_str(), link.c_str()), 0);
  MeasurementArchive archive;
  const ArchiveResult opened = archive.Open(link, OpenMode::ReadWrite);
  EXPECT_EQ(opened.problem, ArchiveProblem::CannotOpen) << opened.reason;
  EXPECT_NE(opened.reason.find("cannot be opened"), std::string::npos) << opened.reason;
  // A journal that cannot be made is a disk fault, said with SQLite's words.
  CreateArchive();
  ASSERT_EQ(mkdir((ArchivePath() + "-journal").c_str(), 0700), 0);
  MeasurementArchive blocked;
  const ArchiveResult refused = blocked.Open(ArchivePath(), OpenMode::ReadWrite);
  EXPECT_FALSE(refused.ok());
  EXPECT_NE(refused.reason.find("I/O error"), std::string::npos) << refused.reason;
}

TEST_F(ArchiveFailuresTest, EveryCallOnAClosedArchiveSaysSoAndWritesNothing) {
  CreateArchive();
  MeasurementArchive archive;
  ASSERT_TRUE(archive.Open(ArchivePath(), OpenMode::ReadWrite).ok());
  archive.Close();
  const auto list = ListOf(Programme::SleepInduction, {kUse, kMonday});
  EXPECT_EQ(archive.Store(list).result.problem, ArchiveProblem::CannotOpen);
  EXPECT_EQ(archive.StoreKept(list).result.problem, ArchiveProblem::CannotOpen);
  EXPECT_EQ(archive.NoteListErased("SN-0001", Programme::SleepInduction).problem,
            ArchiveProblem::CannotOpen);
  EXPECT_EQ(archive.SetPatientLabel("SN-0001", "Bed 1").problem, ArchiveProblem::CannotOpen);
  EXPECT_EQ(archive.Uses().result.problem, ArchiveProblem::CannotOpen);
  EXPECT_EQ(archive.Devices().result.problem, ArchiveProblem::CannotOpen);
  RawConnection raw(ArchivePath());
  EXPECT_EQ(raw.Value("SELECT count(*) FROM measurements"), "1");
  EXPECT_EQ(raw.Value("SELECT generation FROM list_generations"), "0");
  EXPECT_EQ(raw.Value("SELECT patient_label FROM devices"), "");
}

// A statement the receiving archive refuses half-way through a sync: the
// sync says so and the list that failed is not half stored.
TEST_F(ArchiveFailuresTest, AStatementFailingDuringASyncStopsItWithItsReason) {
  CreateArchive();
  const std::string source = scratch_.Path("desk.sqlite");
  {
    MeasurementArchive desk;
    ASSERT_TRUE(desk.Open(source, OpenMode::ReadWrite).ok());
    ASSERT_TRUE(desk.Store(ListOf(Programme::SleepInduction, {kUse, kMonday, kTuesday})).AllKept(3));
  }
  {
    RawConnection raw(ArchivePath());
    ASSERT_EQ(raw.Run({"DROP TABLE list_generations"}), "");
  }
  const SyncOutcome synced = SyncArchive(source, ArchivePath());
  EXPECT_EQ(synced.result.problem, ArchiveProblem::Failed) << synced.result.reason;
  EXPECT_NE(synced.result.reason.find("list_generations"), std::string::npos)
      << synced.result.reason;
  EXPECT_EQ(synced.lists, 0);
  RawConnection raw(ArchivePath());
  EXPECT_EQ(raw.Value("SELECT count(*) FROM measurements"), "1");
}

}  // namespace
}  // namespace ombrel::archive
