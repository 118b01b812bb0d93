// SPDX-License-Identifier: GPL-3.0-or-later
// The archive on a disk that fills up or turns read-only: the store is
// refused with the reason, the file keeps every use it had, and the same
// list goes in whole once there is room. The disk is a small tmpfs the test
// mounts (as root; elsewhere the tests skip).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <vector>

#include "archive_fixture.h"

namespace ombrel::archive {
namespace {

using history::Programme;

// A tmpfs of `kilobytes` mounted on a fresh folder for the test's life.
class SmallFileSystem {
 public:
  // The mount is tried only if the scratch folder was made; otherwise mounted stays false and the
  // test skips. mode=0700 limits the mount root to its owner.
  explicit SmallFileSystem(int kilobytes) {
    if (!scratch_.made()) return;
    const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0700";
    // mount needs root, so this result decides whether the tests run at all.
    mounted_ = ::mount("tmpfs", scratch_.Path("").c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallFileSystem() {
    // MNT_DETACH detaches the mount lazily, so a file still open on it, such as the archive, does
    // not keep the unmount from going ahead.
    if (mounted_) ::umount2(scratch_.Path("").c_str(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool mounted() const { return mounted_; }
  std::string Path(const std::string& name) const { return scratch_.Path(name); }
  // Remounts the same tmpfs read-only in place, so the files already on it are kept.
  bool MakeReadOnly() {
    return ::mount(nullptr, scratch_.Path("").c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) ==
           0;
  }
  // Writes a file until the file system has no byte left.
  bool Fill() {
    const int fd = ::open(Path("filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    std::vector<char> block(4096, 'x');
    // Writes 4096-byte blocks until a write comes up short, then halves the size each round (2048,
    // 1024 and so on down to 1), so even the last few free bytes are taken.
    for (std::size_t size = block.size(); size > 0; size /= 2) {
      while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
      }
    }
    ::close(fd);
    return true;
  }
  // Deleting the filler gives its space back to the tmpfs.
  void Empty() { ::unlink(Path("filler").c_str()); }

 private:
  tests::ScratchDirectory scratch_{"ombrel-small-disk"};
  bool mounted_ = false;
};

// Builds count records in which the last field is the index itself and the others cycle. For
// example, i = 61 gives 2201, 217, 6, 61.
std::vector<device::MeasurementRecord> ManyUses(int count) {
  std::vector<device::MeasurementRecord> records;
  for (int i = 0; i < count; ++i) {
    records.push_back({static_cast<std::uint16_t>(2200 + i % 60),
                       static_cast<std::uint16_t>((i % 12 + 1) * 100 + 17),
                       static_cast<std::uint8_t>(i % 28 + 1), static_cast<std::uint16_t>(i)});
  }
  return records;
}

TEST(ArchiveDiskFaults, AFullDiskRefusesTheListKeepsTheFileWholeAndTakesTheListLater) {
  // A 1024 KiB disk, small enough to fill quickly.
  SmallFileSystem disk(1024);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
  const std::string path = disk.Path("archive.sqlite");
  MeasurementArchive archive;
  ASSERT_TRUE(archive.Open(path, OpenMode::ReadWrite).ok());
  // 40 records go in first, so the test can later check that a failed store leaves exactly these.
  ASSERT_TRUE(archive.Store(ListOf(Programme::SleepInduction, ManyUses(40))).AllKept(40));
  ASSERT_TRUE(disk.Fill());

  const auto list = ListOf(Programme::LightTherapy, ManyUses(255));
  // With the disk full, the 255-record list must fail as DiskFull with a reason containing "is
  // full".
  const StoreOutcome refused = archive.Store(list);
  EXPECT_EQ(refused.result.problem, ArchiveProblem::DiskFull) << refused.result.reason;
  EXPECT_NE(refused.result.reason.find("is full"), std::string::npos) << refused.result.reason;
  EXPECT_FALSE(refused.AllKept(255));
  {
    // A second, read-only connection counts the uses in the file on disk, which must still be 40.
    MeasurementArchive reader;
    ASSERT_TRUE(reader.Open(path, OpenMode::ReadOnly).ok());
    EXPECT_EQ(reader.Uses().uses.size(), 40u) << "the file is whole and holds what it held";
  }
  disk.Empty();
  // Once the filler is gone, the same archive object stores the same list whole. added being 255
  // shows none of it was kept from the failed try.
  const StoreOutcome stored = archive.Store(list);
  EXPECT_TRUE(stored.AllKept(255)) << stored.result.reason;
  EXPECT_EQ(stored.added, 255);
}

TEST(ArchiveDiskFaults, AReadOnlyFolderIsSaidAtOpeningAndItsArchiveStillReads) {
  SmallFileSystem disk(1024);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
  const std::string path = disk.Path("archive.sqlite");
  {
    MeasurementArchive archive;
    ASSERT_TRUE(archive.Open(path, OpenMode::ReadWrite).ok());
    ASSERT_TRUE(archive.Store(ListOf(Programme::SleepInduction, ManyUses(3))).AllKept(3));
  }
  // The archive was closed at the end of the block above, before the remount.
  ASSERT_TRUE(disk.MakeReadOnly());
  MeasurementArchive writer;
  // Opening for writing on the read-only mount fails at Open as ReadOnly, rather than later at
  // Store.
  const ArchiveResult refused = writer.Open(path, OpenMode::ReadWrite);
  EXPECT_EQ(refused.problem, ArchiveProblem::ReadOnly) << refused.reason;
  EXPECT_NE(refused.reason.find("read-only"), std::string::npos) << refused.reason;
  MeasurementArchive elsewhere;
  // A file in a folder that does not exist yet needs that folder made, which the read-only mount
  // refuses, so the result is CannotOpen.
  const ArchiveResult notMade =
      elsewhere.Open(disk.Path("new/archive.sqlite"), OpenMode::ReadWrite);
  EXPECT_EQ(notMade.problem, ArchiveProblem::CannotOpen) << notMade.reason;
  MeasurementArchive reader;
  // Reading the existing archive still works on the read-only mount.
  ASSERT_TRUE(reader.Open(path, OpenMode::ReadOnly).ok());
  EXPECT_EQ(reader.Uses().uses.size(), 3u);
}

}  // namespace
}  // namespace ombrel::archive
