// SPDX-License-Identifier: GPL-3.0-or-later
// The archive holds patients' data: it and the local fallback file are
// their owner's alone, as the HID trace is, and an older, wider one is
// narrowed when opened.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "archive/archive_writer.h"
#include "archive_fixture.h"

namespace ombrel::archive {
namespace {

using namespace std::chrono_literals;
using history::Programme;

mode_t ModeOf(const std::string& path) {
  struct stat found {};
  return ::stat(path.c_str(), &found) == 0 ? (found.st_mode & 07777) : 07777;
}

// The usual umask, which leaves new files readable by everyone.
class UsualUmask {
 public:
  UsualUmask() : saved_(::umask(022)) {}
  ~UsualUmask() { ::umask(saved_); }
  UsualUmask(const UsualUmask&) = delete;
  UsualUmask& operator=(const UsualUmask&) = delete;

 private:
  mode_t saved_;
};

class ArchivePrivacyTest : public ArchiveFileTest {
 protected:
  UsualUmask umask_;
};

TEST_F(ArchivePrivacyTest, ANewArchiveAndTheFoldersMadeForItAreTheOwnersAlone) {
  const std::string path = scratch_.Path("share/ombrel/archive.sqlite");
  MeasurementArchive archive;
  ASSERT_TRUE(archive.Open(path, OpenMode::ReadWrite).ok());
  ASSERT_TRUE(archive.Store(ListOf(Programme::SleepInduction, {kMonday})).AllKept(1));
  EXPECT_EQ(ModeOf(path), 0600u);
  EXPECT_EQ(ModeOf(scratch_.Path("share/ombrel")), 0700u);
  EXPECT_EQ(ModeOf(scratch_.Path("share")), 0700u);
}

TEST_F(ArchivePrivacyTest, TheLocalFileKeptForAnAbsentServerIsTheOwnersAlone) {
  ArchiveOptions options;
  options.fallbackPath = scratch_.Path("desk/archive.sqlite");
  options.serverMilliseconds = 2000;
  {
    // Nothing listens on port 1: the server is away.
    ArchiveWriter writer("postgresql://desk@127.0.0.1:1/ombrel", options);
    writer.Submit(ListOf(Programme::SleepInduction, {kMonday}));
    ASSERT_TRUE(writer.WaitUntilIdle(30s));
    const auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    ASSERT_TRUE(outcomes[0].keptLocally) << outcomes[0].store.result.reason;
  }
  EXPECT_EQ(ModeOf(options.fallbackPath), 0600u);
  EXPECT_EQ(ModeOf(scratch_.Path("desk")), 0700u);
}

TEST_F(ArchivePrivacyTest, AnOlderWiderArchiveIsNarrowedWhenOpenedForReadingOrWriting) {
  {
    MeasurementArchive archive;
    ASSERT_TRUE(archive.Open(ArchivePath(), OpenMode::ReadWrite).ok());
  }
  const struct {
    mode_t before;
    mode_t after;
    OpenMode mode;
  } kCases[] = {{0644, 0600, OpenMode::ReadOnly},
                {0666, 0600, OpenMode::ReadWrite},
                {0444, 0400, OpenMode::ReadOnly}};
  for (const auto& c : kCases) {
    ASSERT_EQ(::chmod(ArchivePath().c_str(), c.before), 0);
    MeasurementArchive archive;
    EXPECT_TRUE(archive.Open(ArchivePath(), c.mode).ok());
    EXPECT_EQ(ModeOf(ArchivePath()), c.after) << std::oct << c.before;
  }
}

}  // namespace
}  // namespace ombrel::archive
