// SPDX-License-Identifier: GPL-3.0-or-later
// `ombrel --export-history` as a script runs it: no display at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/named_case.h"
#include "app/process/ombrel_process.h"
#include "archive/archive_sync.h"
#include "archive/measurement_archive.h"
#include "archive/postgres_server.h"
#include "support/scratch_directory.h"

namespace ombrel::app {
namespace {

using history::Programme;

// No display of any kind: the export must not need one.
const std::map<std::string, std::string> kNoDisplay = {
    {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}};

// Every list gets the same 0 and the same timestamp; only the device, programme and records vary.
archive::DownloadedList List(const char* device, Programme programme,
                             std::vector<device::MeasurementRecord> records) {
  return {device, programme, 0, std::move(records), "2026-12-15T10:00:00Z"};
}

class HistoryExportProcessTest : public ::testing::Test {
 protected:
  // Two devices: SN-0001 has three records across two programmes and a label with a comma and a
  // non-ASCII letter, and SN-0002 has one record and no label.
  void SetUp() override {
    ASSERT_TRUE(scratch_.made());
    archive::MeasurementArchive archive;
    const auto opened = archive.Open(ArchivePath(), archive::OpenMode::ReadWrite);
    ASSERT_TRUE(opened.ok()) << opened.reason;
    ASSERT_TRUE(archive
                    .Store(List("SN-0001", Programme::SleepInduction,
                                {{2250, 317, 6, 1800}, {2275, 1317, 6, 60}}))
                    .result.ok());
    ASSERT_TRUE(archive.Store(List("SN-0001", Programme::LightTherapy, {{730, 1216, 31, 900}}))
                    .result.ok());
    ASSERT_TRUE(archive.Store(List("SN-0002", Programme::SleepInduction, {{2100, 317, 8, 600}}))
                    .result.ok());
    ASSERT_TRUE(archive.SetPatientLabel("SN-0001", "Dupont, Zoë").ok());
  }

  std::string ArchivePath() const { return scratch_.Path("archive.sqlite"); }
  std::string Out(const char* name) const { return scratch_.Path(name); }

  // Read in binary so the CSV's "\r\n" line ends reach the comparisons unchanged.
  static std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  tests::ScratchDirectory scratch_{"ombrel-export"};
};

TEST_F(HistoryExportProcessTest, WritesEveryUseAsCsvWithoutADisplay) {
  OmbrelProcess ombrel({"--archive=" + ArchivePath(), "--export-history=" + Out("all.csv")},
                       kNoDisplay);
  ASSERT_EQ(ombrel.WaitForExit(), 0) << ombrel.Stderr();
  EXPECT_EQ(ombrel.Stdout(), "");
  // The expected file shows the rules: the label is quoted because of its comma, SN-0002 leaves
  // patient and loan_from empty, and the invalid record has an empty day. With the default noon
  // split, the 07:30 use on 31 December counts for the 30th.
  EXPECT_EQ(Read(Out("all.csv")),
            "device,patient,programme,date,time,duration_seconds,valid,clinic_id,loan_from,day\r\n"
            "SN-0001,\"Dupont, Zoë\",light_therapy,2016-12-31,07:30,900,true,,2016-12-31,2016-12-30\r\n"
            "SN-0001,\"Dupont, Zoë\",sleep_induction,2017-03-06,22:50,1800,true,,2016-12-31,"
            "2017-03-06\r\n"
            "SN-0001,\"Dupont, Zoë\",sleep_induction,2017-13-06,22:75,60,false,,2016-12-31,\r\n"
            "SN-0002,,sleep_induction,2017-03-08,21:00,600,true,,,2017-03-08\r\n");
}

// Calendar days for a reader that wants them: the morning use counts for its own date.
TEST_F(HistoryExportProcessTest, TheDaySplitGoesWithCsvAndJsonToo) {
  OmbrelProcess csv({"--archive=" + ArchivePath(), "--export-history=" + Out("midnight.csv"),
                     "--device=SN-0001", "--day-split=00:00"},
                    kNoDisplay);
  ASSERT_EQ(csv.WaitForExit(), 0) << csv.Stderr();
  // With days split at midnight, that 07:30 use now counts for its own date.
  EXPECT_NE(Read(Out("midnight.csv"))
                .find("light_therapy,2016-12-31,07:30,900,true,,2016-12-31,2016-12-31\r\n"),
            std::string::npos)
      << Read(Out("midnight.csv"));
  OmbrelProcess json({"--archive=" + ArchivePath(), "--export-history=" + Out("midnight.json"),
                      "--device=SN-0001", "--day-split=00:00"},
                     kNoDisplay);
  ASSERT_EQ(json.WaitForExit(), 0) << json.Stderr();
  // The JSON document states the split it used.
  EXPECT_NE(Read(Out("midnight.json")).find("\"day_split\": \"00:00\""), std::string::npos);
}

// A "--" after the export, as scripts end their options, still needs no display.
TEST_F(HistoryExportProcessTest, OptionsEndedByDoubleDashStillExportWithoutADisplay) {
  // Even with a trailing "--" after all options, the run is expected to need no display.
  OmbrelProcess ombrel(
      {"--archive=" + ArchivePath(), "--export-history=" + Out("ended.csv"), "--device=SN-0002", "--"},
      kNoDisplay);
  ASSERT_EQ(ombrel.WaitForExit(), 0) << ombrel.Stderr();
  EXPECT_EQ(Read(Out("ended.csv")),
            "device,patient,programme,date,time,duration_seconds,valid,clinic_id,loan_from,day\r\n"
            "SN-0002,,sleep_induction,2017-03-08,21:00,600,true,,,2017-03-08\r\n");
}

// The start-up reads the line as the parser does: "--" here is the value of
// --device, not the end of the options, so the export runs without a
// display and says that no device has that name.
TEST_F(HistoryExportProcessTest, ADoubleDashAsAnOptionsValueDoesNotHideTheExport) {
  OmbrelProcess ombrel(
      {"--archive", ArchivePath(), "--device", "--", "--export-history=" + Out("none.csv")},
      kNoDisplay);
  // Only the outcome is checked: a nonzero exit, a message naming the device "--" and no file.
  EXPECT_NE(ombrel.WaitForExit(), 0);
  EXPECT_NE(ombrel.Stderr().find("the archive holds no device \"--\""), std::string::npos)
      << ombrel.Stderr();
  EXPECT_FALSE(std::filesystem::exists(Out("none.csv")));
}

// A clinic's server holding the same history exports the same file.
TEST_F(HistoryExportProcessTest, AServerArchiveExportsAsTheFileDoes) {
  archive::PostgresServer& server = archive::PostgresServer::Shared();
  // Skipped where the shared database server is not running.
  if (!server.running()) GTEST_SKIP() << server.whyNot();
  const std::string url = server.NewDatabaseUrl();
  ASSERT_FALSE(url.empty()) << server.lastAdminError();
  // Copies the file archive onto a new database, so both sources hold the same history.
  const archive::SyncOutcome moved = archive::SyncArchive(ArchivePath(), url);
  ASSERT_TRUE(moved.result.ok()) << moved.result.reason;
  for (const auto& [archive, out] :
       {std::pair{ArchivePath(), Out("file.csv")}, std::pair{url, Out("server.csv")}}) {
    OmbrelProcess ombrel({"--archive=" + archive, "--export-history=" + out}, kNoDisplay);
    ASSERT_EQ(ombrel.WaitForExit(), 0) << ombrel.Stderr();
  }
  // The server's export must have real rows, so two empty files cannot pass the equality check
  // below.
  EXPECT_NE(Read(Out("server.csv")).find("SN-0002,,sleep_induction"), std::string::npos);
  EXPECT_EQ(Read(Out("server.csv")), Read(Out("file.csv")));
}

TEST_F(HistoryExportProcessTest, SelectsADeviceAndARangeAsJson) {
  OmbrelProcess ombrel({"--archive=" + ArchivePath(), "--export-history=" + Out("one.json"),
                        "--device=SN-0001", "--from=2017-01-01", "--to=2017-12-31"},
                       kNoDisplay);
  ASSERT_EQ(ombrel.WaitForExit(), 0) << ombrel.Stderr();
  const auto document = nlohmann::json::parse(Read(Out("one.json")), nullptr, false);
  ASSERT_FALSE(document.is_discarded());
  // The 2017 range keeps a single use of SN-0001, the one on 2017-03-06.
  ASSERT_EQ(document["uses"].size(), 1u) << document.dump();
  EXPECT_EQ(document["uses"][0]["device"], "SN-0001");
  EXPECT_EQ(document["uses"][0]["patient"], "Dupont, Zoë");
  EXPECT_EQ(document["uses"][0]["date"], "2017-03-06");
}

TEST_F(HistoryExportProcessTest, WritesThePdfReportOfOneDeviceWithoutADisplay) {
  // Skipped where "command -v" finds no pdftotext to turn the report into text.
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  }
  OmbrelProcess ombrel({"--archive=" + ArchivePath(), "--export-history=" + Out("one.pdf"),
                        "--device=SN-0001"},
                       kNoDisplay);
  ASSERT_EQ(ombrel.WaitForExit(), 0) << ombrel.Stderr();
  const std::string text = Out("one.txt");
  // The paths are wrapped in single quotes for the shell, so they must not contain one themselves.
  ASSERT_EQ(std::system(("pdftotext -enc UTF-8 '" + Out("one.pdf") + "' '" + text + "'").c_str()),
            0);
  const std::string report = Read(text);
  // The report writes dates as month/day/year.
  for (const char* expected : {"SN-0001", "Dupont, Zoë", "3/6/2017", "12/31/2016"}) {
    EXPECT_NE(report.find(expected), std::string::npos) << expected << " in\n" << report;
  }
  // Only the device given with --device is in the report.
  EXPECT_EQ(report.find("SN-0002"), std::string::npos) << report;
}

// The report's days run from the split: 06 March 22:50 is the 5th's night
// when days start at 23:00, and 31 December 07:30 the 30th's at noon.
TEST_F(HistoryExportProcessTest, DaySplitSetsWhereTheReportsDaysStart) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  }
  struct Case {
    std::vector<std::string> split;
    const char* range;
    const char* days;
  };
  // The same two uses under three splits. Noon puts the 07:30 use on 31 December into the 30th.
  // 23:00 puts the 22:50 use on 6 March into the 5th. Midnight gives calendar days.
  const Case cases[] = {
      {{}, "12/30/2016 to 3/6/2017", "days run from 12:00 to 12:00"},
      {{"--day-split=23:00"}, "12/30/2016 to 3/5/2017", "days run from 23:00 to 23:00"},
      {{"--day-split=00:00"}, "12/31/2016 to 3/6/2017", "days run from 00:00 to 00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    std::vector<std::string> arguments{"--archive=" + ArchivePath(),
                                       "--export-history=" + Out("split.pdf"), "--device=SN-0001"};
    arguments.insert(arguments.end(), c.split.begin(), c.split.end());
    OmbrelProcess ombrel(arguments, kNoDisplay);
    ASSERT_EQ(ombrel.WaitForExit(), 0) << ombrel.Stderr();
    ASSERT_EQ(std::system(("pdftotext -enc UTF-8 '" + Out("split.pdf") + "' '" + Out("split.txt") +
                           "'")
                              .c_str()),
              0);
    const std::string report = Read(Out("split.txt"));
    EXPECT_NE(report.find(c.range), std::string::npos) << report;
    EXPECT_NE(report.find(c.days), std::string::npos) << report;
  }
  // A split past 23:59 is refused with exit 2, as the options refused in the table below are;
  // failures while exporting exit 1.
  OmbrelProcess refused({"--archive=" + ArchivePath(), "--export-history=" + Out("bad.pdf"),
                         "--day-split=25:00"},
                        kNoDisplay);
  EXPECT_EQ(refused.WaitForExit(), 2);
  EXPECT_NE(refused.Stderr().find("--day-split: \"25:00\" is not a time as HH:MM"),
            std::string::npos)
      << refused.Stderr();
}

// The report is drawn by the history module, loaded on first use; the
// sessions as CSV need no module.
TEST_F(HistoryExportProcessTest, OnlyThePdfReportNeedsTheHistoryModule) {
  // Runs a copy of the executable from the scratch folder, where the test expects the history
  // module not to be found.
  const std::string alone = scratch_.Path("ombrel");
  std::filesystem::copy_file(OMBREL_EXECUTABLE, alone);
  // Adds owner execute permission so the copy can be started.
  std::filesystem::permissions(alone, std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  OmbrelProcess report({"--archive=" + ArchivePath(), "--export-history=" + Out("one.pdf"),
                        "--device=SN-0001"},
                       kNoDisplay, alone);
  // The PDF report fails with exit 1 and leaves no file, while the CSV export below from the same
  // copy succeeds.
  EXPECT_EQ(report.WaitForExit(), 1) << report.Stderr();
  EXPECT_NE(report.Stderr().find("the history module is not installed"), std::string::npos)
      << report.Stderr();
  EXPECT_FALSE(std::filesystem::exists(Out("one.pdf")));

  OmbrelProcess sessions({"--archive=" + ArchivePath(), "--export-history=" + Out("all.csv")},
                         kNoDisplay, alone);
  EXPECT_EQ(sessions.WaitForExit(), 0) << sessions.Stderr();
  EXPECT_TRUE(std::filesystem::exists(Out("all.csv")));
}

struct RefusedExport {
  const char* name;
  std::vector<std::string> arguments;  // ARCHIVE and OUT stand for the test's files
  int exitCode;
  const char* message;  // in stderr
};

class RefusedExportTest : public HistoryExportProcessTest,
                          public ::testing::WithParamInterface<RefusedExport> {};

TEST_P(RefusedExportTest, SaysWhyAndWritesNothing) {
  std::vector<std::string> arguments;
  // Each argument is copied, so the table stays unchanged; only the first ARCHIVE and the first
  // OUT in it are replaced. For example, "ARCHIVE.missing" becomes the archive path followed by
  // ".missing".
  for (std::string argument : GetParam().arguments) {
    if (const auto at = argument.find("ARCHIVE"); at != std::string::npos) {
      argument.replace(at, 7, ArchivePath());
    }
    if (const auto at = argument.find("OUT"); at != std::string::npos) {
      argument.replace(at, 3, Out("out"));
    }
    arguments.push_back(argument);
  }
  OmbrelProcess ombrel(arguments, kNoDisplay);
  EXPECT_EQ(ombrel.WaitForExit(), GetParam().exitCode) << ombrel.Stderr();
  EXPECT_NE(ombrel.Stderr().find(GetParam().message), std::string::npos) << ombrel.Stderr();
  // None of the three export files may exist after a refusal.
  for (const char* extension : {".csv", ".json", ".pdf"}) {
    EXPECT_FALSE(std::filesystem::exists(Out("out") + extension)) << extension;
  }
}

// Exit 1 for problems found while running, such as a missing archive, an unknown device or a PDF
// over several devices. Exit 2 for options refused before any work: an unknown extension, a date
// that does not exist such as 2017-02-30, or a range given backwards.
INSTANTIATE_TEST_SUITE_P(
    Exports, RefusedExportTest,
    ::testing::Values(
        RefusedExport{"MissingArchive",
                      {"--archive=ARCHIVE.missing", "--export-history=OUT.csv"},
                      1,
                      "cannot be opened"},
        // A report is about one patient: with two devices archived, --device chooses.
        RefusedExport{"PdfOfTwoDevices",
                      {"--archive=ARCHIVE", "--export-history=OUT.pdf"},
                      1,
                      "several devices"},
        RefusedExport{"UnknownDevice",
                      {"--archive=ARCHIVE", "--export-history=OUT.csv", "--device=SN-9"},
                      1,
                      "no device \"SN-9\""},
        RefusedExport{"UnknownFormat",
                      {"--archive=ARCHIVE", "--export-history=OUT.txt"},
                      2,
                      ".csv, .json or .pdf"},
        RefusedExport{"NotADate",
                      {"--archive=ARCHIVE", "--export-history=OUT.csv", "--from=2017-02-30"},
                      2,
                      "--from"},
        RefusedExport{"RangeBackwards",
                      {"--archive=ARCHIVE", "--export-history=OUT.json", "--from=2017-02-02",
                       "--to=2017-02-01"},
                      2,
                      "--to is before --from"}),
    NamedCase{});

}  // namespace
}  // namespace ombrel::app
