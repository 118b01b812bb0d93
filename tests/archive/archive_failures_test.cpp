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

TEST_F(ArchiveFailuresTest, AFolderThatCannotBeMadeIsReported) {
  std::ofstream(scratch_.Path("plain-file")) << "x";
  MeasurementArchive archive;
  const ArchiveResult opened =
      archive.Open(scratch_.Path("plain-file") + "/ombrel/archive.sqlite", OpenMode::ReadWrite);
  EXPECT_EQ(opened.problem, ArchiveProblem::CannotOpen);
  EXPECT_FALSE(opened.reason.empty());
}

}  // namespace
}  // namespace ombrel::archive
