// SPDX-License-Identifier: GPL-3.0-or-later
// The export writer: a new file whole, or the old one untouched, with the
// system's reason; on injected faults of each step and on real ones (a
// read-only folder, a full tmpfs, a full stream).
#include "history/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_system_faults.h"
#include "support/scratch_directory.h"

namespace ombrel::history {
namespace {

using tests::FolderNames;
using tests::ReadFileText;
using tests::WriteFileText;

const std::string kOld = "device,patient\r\nSER-A,old content\r\n";

// An export larger than one write call takes.
std::string BigExport() {
  std::string text;
  while (text.size() < 3 * 1024 * 1024) text += "SER-A,Ward 3,sleep_induction,2024-03-01\r\n";
  return text;
}

// The system's calls with one step made to fail, and the steps seen.
struct FaultyCalls {
  std::string failing;  // "create", "write", "sync", "close", "replace"; empty for none
  std::errc error = std::errc::io_error;
  std::size_t writableBytes = 0;  // for "write": what goes in before it fails
  std::size_t largestWrite = SIZE_MAX;
  std::vector<std::string> steps;

  FileCalls Calls() {
    const FileCalls& system = SystemFileCalls();
    FileCalls calls = system;
    const auto fails = [this](const char* step) {
      steps.push_back(step);
      return failing == step ? std::make_error_code(error) : std::error_code();
    };
    calls.createNew = [this, fails, system](const std::string& path, int& file) {
      if (const auto failed = fails("create")) return failed;
      return system.createNew(path, file);
    };
    calls.write = [this, system](int file, std::string_view bytes, std::size_t& written) {
      if (steps.empty() || steps.back() != "write") steps.push_back("write");
      bytes = bytes.substr(0, std::min(bytes.size(), largestWrite));
      if (failing == "write") {
        if (writableBytes == 0) return std::make_error_code(error);
        bytes = bytes.substr(0, std::min(bytes.size(), writableBytes));
        writableBytes -= bytes.size();
      }
      return system.write(file, bytes, written);
    };
    calls.sync = [fails, system](int file) {
      if (const auto failed = fails("sync")) return failed;
      return system.sync(file);
    };
    calls.close = [fails, system](int file) {
      const auto closed = system.close(file);  // closed either way: no descriptor leaks
      if (const auto failed = fails("close")) return failed;
      return closed;
    };
    calls.replace = [fails, system](const std::string& from, const std::string& to) {
      if (const auto failed = fails("replace")) return failed;
      return system.replace(from, to);
    };
    calls.syncFolder = [fails, system](const std::string& folder) {
      if (const auto failed = fails("sync folder")) return failed;
      return system.syncFolder(folder);
    };
    return calls;
  }
};

class WholeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.made());
    WriteFileText(Target(), kOld);
  }
  std::string Target() const { return scratch_.Path("uses.csv"); }

  tests::ScratchDirectory scratch_{"ombrel-whole-file"};
};

TEST_F(WholeFileTest, ReplacesTheOldFileOnlyAfterEveryByteIsOnTheDisk) {
  const std::string text = BigExport();
  FaultyCalls faults;
  faults.largestWrite = 4093;  // the system may take less than asked, each time
  ASSERT_EQ(chmod(Target().c_str(), 0600), 0);
  EXPECT_EQ(WriteWholeFile(Target(), text, faults.Calls()), "");
  EXPECT_EQ(ReadFileText(Target()), text);
  EXPECT_EQ(FolderNames(scratch_.path().string()), std::vector<std::string>{"uses.csv"});
  struct stat status {};
  ASSERT_EQ(stat(Target().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u) << "a patient's export keeps its narrow mode";
  // Synced before it is closed and renamed, the rename synced after: a power
  // loss leaves the old file or the new one, never a short one.
  EXPECT_EQ(faults.steps, (std::vector<std::string>{"create", "write", "sync", "close", "replace",
                                                    "sync folder"}));
}

TEST_F(WholeFileTest, AFailingStepLeavesTheOldFileWholeAndSaysTheSystemsReason) {
  struct Case {
    const char* step;
    std::errc error;
    const char* reason;
  };
  const Case cases[] = {
      {"create", std::errc::permission_denied, "Permission denied"},
      {"write", std::errc::no_space_on_device, "No space left on device"},
      {"sync", std::errc::io_error, "Input/output error"},
      // NFS reports a lost write at the close.
      {"close", std::errc::no_space_on_device, "No space left on device"},
      {"replace", std::errc::cross_device_link, "Invalid cross-device link"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.step);
    FaultyCalls faults;
    faults.failing = one.step;
    faults.error = one.error;
    faults.writableBytes = 100000;
    EXPECT_EQ(WriteWholeFile(Target(), BigExport(), faults.Calls()), one.reason);
    EXPECT_EQ(ReadFileText(Target()), kOld);
    EXPECT_EQ(FolderNames(scratch_.path().string()), std::vector<std::string>{"uses.csv"});
  }
}

TEST_F(WholeFileTest, ALinkKeepsPointingAtTheFileThatGetsTheNewContent) {
  const std::string real = scratch_.Path("real.csv");
  std::filesystem::rename(Target(), real);
  std::filesystem::create_symlink(real, Target());
  EXPECT_EQ(WriteWholeFile(Target(), "new"), "");
  EXPECT_TRUE(std::filesystem::is_symlink(Target()));
  EXPECT_EQ(ReadFileText(real), "new");
}

TEST_F(WholeFileTest, TargetsThatCannotTakeAFileSayWhy) {
  std::filesystem::create_directory(scratch_.Path("folder.csv"));
  ASSERT_TRUE(tests::MakeStream(scratch_.Path("full.csv")));
  ASSERT_TRUE(tests::MakeStream(scratch_.Path("null.csv"), false));
  struct Case {
    std::string path;
    const char* reason;  // empty: written
  };
  const Case cases[] = {
      {scratch_.Path("folder.csv"), "Is a directory"},
      {scratch_.Path("missing/uses.csv"), "No such file or directory"},
      // A stream that takes nothing: every write checked, not only the first.
      {scratch_.Path("full.csv"), "No space left on device"},
      {scratch_.Path("null.csv"), ""},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.path);
    EXPECT_EQ(WriteWholeFile(one.path, BigExport()), one.reason);
  }
  EXPECT_FALSE(std::filesystem::is_regular_file(scratch_.Path("full.csv")));
}

TEST_F(WholeFileTest, AReadOnlyFolderKeepsItsFile) {
  tests::ReadOnlyPath readOnly(scratch_.path().string());
  if (!readOnly.refusesWrites()) GTEST_SKIP() << "this file system cannot make a folder read-only";
  const std::string reason = WriteWholeFile(Target(), "new");
  // The mode refuses a user, the immutable flag refuses root.
  EXPECT_TRUE(reason == "Permission denied" || reason == "Operation not permitted") << reason;
  EXPECT_EQ(ReadFileText(Target()), kOld);
}

TEST_F(WholeFileTest, AFullFileSystemKeepsTheOldFileWhole) {
  tests::FullFolder full(scratch_.Path("full"));
  if (!full.mounted()) GTEST_SKIP() << full.whyNot();
  const std::string target = full.Path("uses.csv");
  WriteFileText(target, kOld);
  ASSERT_TRUE(full.Fill());
  EXPECT_EQ(WriteWholeFile(target, std::string(30914, 'x')), "No space left on device");
  EXPECT_EQ(ReadFileText(target), kOld);
  EXPECT_EQ(FolderNames(full.Path("")), std::vector<std::string>{"uses.csv"});
}

}  // namespace
}  // namespace ombrel::history
