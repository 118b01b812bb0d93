// SPDX-License-Identifier: GPL-3.0-or-later
// Files of other versions and files that are no archive.
#include <gtest/gtest.h>

#include <fstream>

#include "archive/archive_schema.h"
#include "archive/measurement_archive.h"
#include "archive_fixture.h"

namespace ombrel::archive {
namespace {

using history::Programme;

// A version-1 file as that version wrote it, holding one use.
void WriteVersion1File(const std::string& path) {
  RawConnection raw(path);
  ASSERT_TRUE(raw.opened());
  ASSERT_EQ(raw.Run({
                "CREATE TABLE archive_schema (version INTEGER NOT NULL)",
                "INSERT INTO archive_schema (version) VALUES (1)",
                "CREATE TABLE devices (identity TEXT PRIMARY KEY,"
                " patient_label TEXT NOT NULL DEFAULT '')",
                "CREATE TABLE measurements (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                " device_identity TEXT NOT NULL, programme TEXT NOT NULL,"
                " position INTEGER NOT NULL, hour_minute INTEGER NOT NULL,"
                " month_year INTEGER NOT NULL, day INTEGER NOT NULL,"
                " duration_seconds INTEGER NOT NULL, clock_century INTEGER NOT NULL,"
                " used_at TEXT, valid INTEGER NOT NULL, first_downloaded_at TEXT NOT NULL)",
                "CREATE UNIQUE INDEX measurement_identity ON measurements"
                " (device_identity, programme, position,"
                " hour_minute, month_year, day, duration_seconds)",
                "INSERT INTO devices VALUES ('SN-0001', 'Mr Martin')",
                "INSERT INTO measurements (device_identity, programme, position, hour_minute,"
                " month_year, day, duration_seconds, clock_century, used_at, valid,"
                " first_downloaded_at) VALUES ('SN-0001', 'sleep_induction', 0, 2250, 317, 6,"
                " 1800, 0, '2017-03-06T22:50', 1, '2025-01-02T08:00:00Z')",
            }),
            "");
}

class ArchiveVersionsTest : public ArchiveFileTest {};

TEST_F(ArchiveVersionsTest, AFileOfThePreviousVersionIsUpdatedAndKeepsItsUses) {
  WriteVersion1File(ArchivePath());
  MeasurementArchive readOnly;
  EXPECT_EQ(readOnly.Open(ArchivePath(), OpenMode::ReadOnly).problem,
            ArchiveProblem::OlderVersionReadOnly);

  MeasurementArchive archive;
  const ArchiveResult opened = archive.Open(ArchivePath(), OpenMode::ReadWrite);
  ASSERT_TRUE(opened.ok()) << opened.reason;
  const UsesResult before = archive.Uses();
  ASSERT_EQ(before.uses.size(), 1u);
  EXPECT_EQ(before.uses[0].record, (device::MeasurementRecord{2250, 317, 6, 1800}));
  EXPECT_EQ(before.uses[0].listGeneration, 0);
  EXPECT_EQ(before.uses[0].firstDownloadedAt, "2025-01-02T08:00:00Z");
  EXPECT_EQ(archive.PatientLabels().at("SN-0001"), "Mr Martin");

  // The old use is recognised when downloaded again; the new key works.
  const StoreOutcome again =
      archive.Store(ListOf(Programme::SleepInduction, {{2250, 317, 6, 1800}, {2245, 317, 7, 60}}));
  ASSERT_TRUE(again.result.ok()) << again.result.reason;
  EXPECT_EQ(again.added, 1);
  ASSERT_TRUE(archive.NoteListErased("SN-0001", Programme::SleepInduction).ok());
  EXPECT_EQ(archive.Store(ListOf(Programme::SleepInduction, {{2250, 317, 6, 1800}})).added, 1);

  RawConnection raw(ArchivePath());
  EXPECT_EQ(raw.Value("SELECT version FROM archive_schema"), std::to_string(kArchiveSchemaVersion));
}

TEST_F(ArchiveVersionsTest, AFileOfANewerVersionIsRefusedUntouched) {
  {
    MeasurementArchive archive;
    ASSERT_TRUE(archive.Open(ArchivePath(), OpenMode::ReadWrite).ok());
  }
  {
    RawConnection raw(ArchivePath());
    ASSERT_EQ(raw.Run({"UPDATE archive_schema SET version = 99"}), "");
  }
  MeasurementArchive archive;
  const ArchiveResult opened = archive.Open(ArchivePath(), OpenMode::ReadWrite);
  EXPECT_EQ(opened.problem, ArchiveProblem::NewerVersion);
  EXPECT_NE(opened.reason.find("99"), std::string::npos) << opened.reason;
  EXPECT_FALSE(archive.isOpen());
  const StoreOutcome refused = archive.Store(ListOf(Programme::SleepInduction, {{1, 101, 1, 1}}));
  EXPECT_FALSE(refused.result.ok());
}

struct ForeignFileCase {
  const char* name;
  const char* content;  // null: a database with a table of someone else
};

class ForeignFileTest : public ArchiveFileTest,
                        public ::testing::WithParamInterface<ForeignFileCase> {};

TEST_P(ForeignFileTest, IsNotTakenForAnArchive) {
  if (GetParam().content != nullptr) {
    std::ofstream(ArchivePath()) << GetParam().content;
  } else {
    RawConnection raw(ArchivePath());
    ASSERT_EQ(raw.Run({"CREATE TABLE addresses (name TEXT)"}), "");
  }
  for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::ReadWrite}) {
    MeasurementArchive archive;
    const ArchiveResult opened = archive.Open(ArchivePath(), mode);
    EXPECT_EQ(opened.problem, ArchiveProblem::NotAnArchive) << opened.reason;
    EXPECT_FALSE(opened.reason.empty());
  }
  RawConnection raw(ArchivePath());
  if (GetParam().content == nullptr) {
    EXPECT_EQ(raw.Value("SELECT count(*) FROM sqlite_master"), "1") << "left as it was";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ForeignFileTest,
    ::testing::Values(ForeignFileCase{"TextFile", "device,patient\nSN-1,Martin\n"},
                    ForeignFileCase{"SomeoneElsesDatabase", nullptr}),
    [](const ::testing::TestParamInfo<ForeignFileCase>& row) { return std::string(row.param.name); });

TEST_F(ArchiveVersionsTest, AMissingFileIsNotCreatedByAReadOnlyOpen) {
  MeasurementArchive archive;
  const ArchiveResult opened = archive.Open(ArchivePath(), OpenMode::ReadOnly);
  EXPECT_EQ(opened.problem, ArchiveProblem::CannotOpen);
  EXPECT_NE(opened.reason.find(ArchivePath()), std::string::npos) << opened.reason;
  EXPECT_FALSE(std::filesystem::exists(ArchivePath()));
}

}  // namespace
}  // namespace ombrel::archive
