// SPDX-License-Identifier: GPL-3.0-or-later
// A commit is on the disk before Store returns, the removal of SQLite's
// rollback journal included: without a sync of the folder after that
// removal, power lost after the erase was allowed can bring the journal
// back and roll the last list out. The test program interposes the calls
// SQLite makes and watches their order.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <vector>

#include "archive_fixture.h"

namespace {

std::mutex eventsLock;
bool recording = false;
std::vector<std::string> events;  // "unlink NAME", "sync folder", "sync file"

void Record(std::string event) {
  std::lock_guard lock(eventsLock);
  if (recording) events.push_back(std::move(event));
}

void RecordSync(int fd) {
  struct stat found {};
  if (::fstat(fd, &found) == 0) Record(S_ISDIR(found.st_mode) ? "sync folder" : "sync file");
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// Exported from the test program (see tests/CMakeLists.txt), so SQLite's
// calls come here first and go on to the C library's.
extern "C" int unlink(const char* path) {
  static const auto next = Next<int (*)(const char*)>("unlink");
  Record(std::string("unlink ") + path);
  return next(path);
}
extern "C" int fsync(int fd) {
  static const auto next = Next<int (*)(int)>("fsync");
  RecordSync(fd);
  return next(fd);
}
extern "C" int fdatasync(int fd) {
  static const auto next = Next<int (*)(int)>("fdatasync");
  RecordSync(fd);
  return next(fd);
}

namespace ombrel::archive {
namespace {

using history::Programme;

TEST(ArchiveDurability, TheJournalsRemovalIsSyncedBeforeAStoreReturns) {
  tests::ScratchDirectory scratch{"ombrel-durable"};
  const std::string path = scratch.Path("archive.sqlite");
  MeasurementArchive archive;
  ASSERT_TRUE(archive.Open(path, OpenMode::ReadWrite).ok());
  {
    std::lock_guard lock(eventsLock);
    events.clear();
    recording = true;
  }
  const StoreOutcome stored = archive.Store(ListOf(Programme::SleepInduction, {kMonday, kTuesday}));
  std::vector<std::string> seen;
  {
    std::lock_guard lock(eventsLock);
    recording = false;
    seen = events;
  }
  ASSERT_TRUE(stored.AllKept(2)) << stored.result.reason;
  std::size_t removal = seen.size();
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (seen[i] == "unlink " + path + "-journal") removal = i;
  }
  ASSERT_LT(removal, seen.size()) << "the commit removed no journal (interposition not in effect?)";
  bool folderSynced = false;
  for (std::size_t i = removal + 1; i < seen.size(); ++i) folderSynced |= seen[i] == "sync folder";
  EXPECT_TRUE(folderSynced) << "the folder was not synced after the journal's removal";
}

}  // namespace
}  // namespace ombrel::archive
