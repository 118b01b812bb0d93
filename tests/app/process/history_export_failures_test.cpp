// SPDX-License-Identifier: GPL-3.0-or-later
// `ombrel --export-history` where the file cannot be written: a full disk
// and a read-only folder. Each format exits 1 with the system's reason and
// leaves the old export as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/named_case.h"
#include "app/process/ombrel_process.h"
#include "archive/measurement_archive.h"
#include "support/file_system_faults.h"
#include "support/scratch_directory.h"

namespace ombrel::app {
namespace {

using tests::FolderNames;
using tests::ReadFileText;
using tests::WriteFileText;

// Empty display variables make the run headless, as a script's would be.
const std::map<std::string, std::string> kHeadless = {
    {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}};
// Planted at the export's path before each run and compared byte for byte afterwards.
const std::string kOldExport = "the export kept from last week\n";

struct FormatCase {
  const char* name;
  const char* file;
};

class ExportFailureTest : public ::testing::TestWithParam<FormatCase> {
 protected:
  // Stores 200 records for SN-0001 so that each format has real content to try to write.
  void SetUp() override {
    ASSERT_TRUE(scratch_.made());
    archive::MeasurementArchive archive;
    ASSERT_TRUE(archive.Open(ArchivePath(), archive::OpenMode::ReadWrite).ok());
    std::vector<device::MeasurementRecord> records;
    for (int i = 0; i < 200; ++i) {
      records.push_back({2250, 317, 6, static_cast<std::uint16_t>(60 + i)});
    }
    const archive::DownloadedList list{"SN-0001", history::Programme::SleepInduction, 0, records,
                                       "2026-12-15T10:00:00Z"};
    ASSERT_TRUE(archive.Store(list).result.ok());
  }

  std::string ArchivePath() const { return scratch_.Path("archive.sqlite"); }

  // Exports over the old file at `out`, which must stay as it was.
  void ExpectRefused(const std::string& out, const std::vector<std::string>& reasons) {
    OmbrelProcess ombrel({"--archive=" + ArchivePath(), "--export-history=" + out,
                          "--device=SN-0001"},
                         kHeadless);
    EXPECT_EQ(ombrel.WaitForExit(), 1) << ombrel.Stderr();
    // Any one of the reasons is enough, since a folder can refuse writes with either system
    // message.
    bool named = false;
    for (const std::string& reason : reasons) {
      named = named || ombrel.Stderr().find(reason) != std::string::npos;
    }
    EXPECT_TRUE(named) << ombrel.Stderr();
    EXPECT_NE(ombrel.Stderr().find(out), std::string::npos) << ombrel.Stderr();
    // The message must carry the system's own reason, not a generic one.
    EXPECT_EQ(ombrel.Stderr().find("Unknown error"), std::string::npos) << ombrel.Stderr();
    const std::string kept = ReadFileText(out);
    // On failure, only the size and the first 40 bytes of what was found are printed.
    EXPECT_TRUE(kept == kOldExport) << kept.size() << " bytes: " << kept.substr(0, 40);
  }

  tests::ScratchDirectory scratch_{"ombrel-export-failure"};
};

TEST_P(ExportFailureTest, AFullDiskKeepsTheOldExportAndSaysSo) {
  tests::FullFolder full(scratch_.Path("full"));
  // Skipped where a full folder cannot be set up.
  if (!full.mounted()) GTEST_SKIP() << full.whyNot();
  const std::string out = full.Path(GetParam().file);
  WriteFileText(out, kOldExport);
  // Filled only after the old export is written, so that file exists before the disk has no room.
  ASSERT_TRUE(full.Fill());
  ExpectRefused(out, {"No space left on device"});
  // The folder ends with only the old export, so nothing written during the attempt is left
  // behind.
  EXPECT_EQ(FolderNames(full.Path("")), std::vector<std::string>{GetParam().file});
}

TEST_P(ExportFailureTest, AReadOnlyFolderKeepsTheOldExportAndSaysSo) {
  const std::string folder = scratch_.Path("kept");
  std::filesystem::create_directory(folder);
  const std::string out = folder + "/" + GetParam().file;
  WriteFileText(out, kOldExport);
  tests::ReadOnlyPath readOnly(folder);
  // Skipped where the folder still takes writes despite being made read-only.
  if (!readOnly.refusesWrites()) GTEST_SKIP() << "this file system cannot make a folder read-only";
  ExpectRefused(out, {"Permission denied", "Operation not permitted"});
  EXPECT_EQ(FolderNames(folder), std::vector<std::string>{GetParam().file});
}

// A stream that takes nothing (/dev/full under an export's name): every write is checked.
TEST_P(ExportFailureTest, AStreamThatTakesNothingIsAFailure) {
  const std::string out = scratch_.Path(GetParam().file);
  ASSERT_TRUE(tests::MakeStream(out));
  OmbrelProcess ombrel({"--archive=" + ArchivePath(), "--export-history=" + out,
                        "--device=SN-0001"},
                       kHeadless);
  EXPECT_EQ(ombrel.WaitForExit(), 1) << ombrel.Stderr();
  EXPECT_NE(ombrel.Stderr().find("No space left on device"), std::string::npos) << ombrel.Stderr();
  // The stream is still not a regular file, so the export did not replace it with one.
  EXPECT_FALSE(std::filesystem::is_regular_file(out));
}

// Each test runs once per format, named after its row.
INSTANTIATE_TEST_SUITE_P(Formats, ExportFailureTest,
                         ::testing::Values(FormatCase{"Csv", "uses.csv"},
                                           FormatCase{"Json", "uses.json"},
                                           FormatCase{"Pdf", "report.pdf"}),
                         NamedCase{});

}  // namespace
}  // namespace ombrel::app
