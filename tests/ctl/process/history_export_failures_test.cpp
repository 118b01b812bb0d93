// SPDX-License-Identifier: GPL-3.0-or-later
// `ombrelctl history export` and `history report` where the file cannot be
// written (a full disk, a read-only folder): exit 1 with the system's
// reason, the old file as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "archive/measurement_archive.h"
#include "ctl/process/ctl_run.h"
#include "support/file_system_faults.h"
#include "support/scratch_directory.h"

namespace ombrel::ctl {
namespace {

using tests::ReadFileText;
using tests::WriteFileText;

// The bytes each case writes before the command runs; the file must still hold exactly these
// afterwards, which shows a failed write left the earlier export untouched.
const std::string kKept = "kept from the last export\n";

// One parameter row: the suffix of the instantiated test's name, the `history` subcommand, and the
// output file name, whose extension is the only thing telling the CSV and JSON exports apart.
struct Command {
  const char* name;
  const char* action;  // "export" or "report"
  const char* file;
};

class CtlExportFailureTest : public ::testing::TestWithParam<Command> {
 protected:
  // Every case needs an archive with uses in it, so the command reaches the point of writing its
  // file instead of failing earlier for lack of data.
  void SetUp() override {
    ASSERT_TRUE(scratch_.made());
    archive::MeasurementArchive archive;
    ASSERT_TRUE(archive.Open(ArchivePath(), archive::OpenMode::ReadWrite).ok());
    // Three hundred copies of one record, all stored as a single light-therapy list of device
    // SN-0001.
    std::vector<device::MeasurementRecord> records(300, {2250, 317, 6, 900});
    const archive::DownloadedList list{"SN-0001", history::Programme::LightTherapy, 0, records,
                                       "2026-12-15T10:00:00Z"};
    ASSERT_TRUE(archive.Store(list).result.ok());
  }

  std::string ArchivePath() const { return scratch_.Path("archive.sqlite"); }

  // Runs the parameter's command into `out` and expects exit 1, at least one of `reasons` on
  // stderr and the file still equal to kKept; any one reason is enough because systems word the
  // same refusal differently.
  void ExpectRefused(const std::string& out, std::initializer_list<const char*> reasons) {
    app::OmbrelProcess process({"history", GetParam().action, out, "--archive=" + ArchivePath()});
    const CtlRun run = Finish(process);
    EXPECT_EQ(run.exit, 1) << run.err;
    bool named = false;
    // Short-circuit OR over the reasons, so one match among them makes `named` true.
    for (const char* reason : reasons) named = named || run.err.find(reason) != std::string::npos;
    EXPECT_TRUE(named) << run.err;
    const std::string kept = ReadFileText(out);
    // On failure only the size and the first 40 bytes are printed, so a large half-written file
    // does not flood the log.
    EXPECT_TRUE(kept == kKept) << kept.size() << " bytes: " << kept.substr(0, 40);
  }

  // Fresh per fixture instance, so each parameterised case starts from its own empty archive and
  // folders.
  tests::ScratchDirectory scratch_{"ombrelctl-export-failure"};
};

TEST_P(CtlExportFailureTest, AFullDiskKeepsTheOldFile) {
  tests::FullFolder full(scratch_.Path("full"));
  // Needs a folder whose file system can be filled; where the helper cannot set one up, the case
  // is skipped rather than failed.
  if (!full.mounted()) GTEST_SKIP() << full.whyNot();
  const std::string out = full.Path(GetParam().file);
  WriteFileText(out, kKept);
  // Filled only after kKept is written, so the old file exists and no free space is left for the
  // new one.
  ASSERT_TRUE(full.Fill());
  ExpectRefused(out, {"No space left on device"});
  // The folder must hold only the original file afterwards, so no temporary file from the failed
  // write is left behind.
  EXPECT_EQ(tests::FolderNames(full.Path("")), std::vector<std::string>{GetParam().file});
}

TEST_P(CtlExportFailureTest, AReadOnlyFolderKeepsTheOldFile) {
  const std::string folder = scratch_.Path("kept");
  std::filesystem::create_directory(folder);
  const std::string out = folder + "/" + GetParam().file;
  WriteFileText(out, kKept);
  // Held for the rest of the test body; writes into the folder are refused while it lives.
  tests::ReadOnlyPath readOnly(folder);
  // Some file systems ignore permission bits, so a folder that still accepts writes cannot test
  // this and the case is skipped.
  if (!readOnly.refusesWrites()) GTEST_SKIP() << "this file system cannot make a folder read-only";
  // Either errno text is accepted, because a refused write into a read-only folder may report
  // EACCES or EPERM.
  ExpectRefused(out, {"Permission denied", "Operation not permitted"});
}

// Each row runs both tests; the lambda turns the row's name into the test name suffix, such as
// ExportCsv.
INSTANTIATE_TEST_SUITE_P(Commands, CtlExportFailureTest,
                         ::testing::Values(Command{"ExportCsv", "export", "uses.csv"},
                                           Command{"ExportJson", "export", "uses.json"},
                                           Command{"ReportPdf", "report", "report.pdf"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ombrel::ctl
