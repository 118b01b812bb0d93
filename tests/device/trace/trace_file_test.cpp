// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/trace/trace_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/scratch_directory.h"

namespace ombrel::device {
namespace {

namespace fs = std::filesystem;

// The trace holds the device's bytes, patient measurements included.
class TraceFileTest : public ::testing::Test {
 protected:
  // umask 022 would leave a file created with mode 0644 unchanged, so the 0600 the tests expect
  // must come from what Open asks for, not from the process mask. The old mask is kept and
  // restored in TearDown.
  void SetUp() override {
    ASSERT_TRUE(scratch_.made());
    path_ = scratch_.Path("trace.jsonl");
    previousUmask_ = umask(022);
  }
  void TearDown() override { umask(previousUmask_); }

  // Returns the whole file as one string, so a test can compare exactly what was written, or
  // expect an empty string after truncation.
  static std::string Contents(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
  }
  // lstat reports on a link itself rather than its target. The 07777 mask keeps the permission
  // bits plus setuid, setgid and sticky, and drops the file-type bits, so the result compares
  // directly with 0600 or 0644.
  static mode_t Mode(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
  }

  tests::ScratchDirectory scratch_{"ombrel-trace"};
  std::string path_;
  mode_t previousUmask_ = 0;
};

TEST_F(TraceFileTest, ANewFileIsItsOwnersOnlyAndTakesTheLines) {
  std::string error;
  auto trace = TraceFile::Open(path_, &error);
  ASSERT_TRUE(trace) << error;
  // The flush is needed before Contents reads the file, because the stream may still hold the line
  // in its buffer.
  trace->stream() << "{\"op\":\"Open\"}\n" << std::flush;
  EXPECT_EQ(Mode(path_), 0600u);
  EXPECT_EQ(Contents(path_), "{\"op\":\"Open\"}\n");
}

TEST_F(TraceFileTest, AnOlderTraceIsEmptiedAndMadePrivate) {
  { std::ofstream(path_) << "an earlier run\n"; }
  // The old file is left readable by others, so the test shows that Open both truncates it and
  // narrows its mode to 0600.
  ASSERT_EQ(chmod(path_.c_str(), 0644), 0);
  std::string error;
  auto trace = TraceFile::Open(path_, &error);
  ASSERT_TRUE(trace) << error;
  EXPECT_EQ(Mode(path_), 0600u);
  EXPECT_EQ(Contents(path_), "");
}

// Another user could plant a link where the trace goes, pointing at a file
// of ours that truncating would destroy.
TEST_F(TraceFileTest, ALinkAtThePathIsRefusedAndItsTargetKept) {
  const std::string target = scratch_.Path("notes");
  { std::ofstream(target) << "keep"; }
  ASSERT_EQ(chmod(target.c_str(), 0644), 0);
  ASSERT_EQ(symlink(target.c_str(), path_.c_str()), 0);
  std::string error;
  // Open must fail, give a message, and leave the link's target with the same bytes and the same
  // 0644 mode.
  EXPECT_FALSE(TraceFile::Open(path_, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Contents(target), "keep");
  EXPECT_EQ(Mode(target), 0644u);
}

TEST_F(TraceFileTest, ProgramsTheToolStartsDoNotInheritIt) {
  std::string error;
  auto trace = TraceFile::Open(path_, &error);
  ASSERT_TRUE(trace) << error;
  int found = 0;
  // Each entry in /proc/self/fd is a link to what that descriptor has open. Entries that are not
  // links, or that vanish, get an empty path through the error_code overload and are skipped.
  // Exactly one descriptor must point at the trace, and it must carry FD_CLOEXEC.
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ignored;
    if (fs::read_symlink(entry.path(), ignored) != fs::path(path_)) continue;
    const int fd = std::stoi(entry.path().filename().string());
    EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    ++found;
  }
  EXPECT_EQ(found, 1);
}

TEST_F(TraceFileTest, AMissingFolderIsAnError) {
  std::string error;
  EXPECT_FALSE(TraceFile::Open((scratch_.path() / "missing" / "t.jsonl").string(), &error));
  // The message must name the path part that does not exist, not only say that the open failed.
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

}  // namespace
}  // namespace ombrel::device
