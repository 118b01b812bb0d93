// SPDX-License-Identifier: GPL-3.0-or-later
// Moving a local archive's uses into another archive, each exactly once.
#include "archive/archive_sync.h"

#include <gtest/gtest.h>

#include "archive_fixture.h"

namespace ombrel::archive {
namespace {

using history::Programme;

class ArchiveSyncTest : public ArchiveEngineTest {};

TEST_P(ArchiveSyncTest, PushesAFileOnceWithItsErasesAndLabels) {
  const std::string local = scratch_.Path("desk.sqlite");
  {
    MeasurementArchive desk;
    ASSERT_TRUE(desk.Open(local, OpenMode::ReadWrite).ok());
    ASSERT_TRUE(desk.Store(ListOf(Programme::SleepInduction, {kMonday, kTuesday})).AllKept(2));
    ASSERT_TRUE(desk.NoteListErased("SN-0001", Programme::SleepInduction).ok());
    // After the erase the same fields at position 0 are a new use.
    ASSERT_TRUE(desk.Store(ListOf(Programme::SleepInduction, {kMonday, kWednesday})).AllKept(2));
    ASSERT_TRUE(desk.Store(ListOf(Programme::LightTherapy, {kTuesday}, "SN-0002")).AllKept(1));
    ASSERT_TRUE(desk.SetPatientLabel("SN-0002", "Bed 4").ok());
  }
  const SyncOutcome first = SyncArchive(local, ArchiveLocation());
  ASSERT_TRUE(first.result.ok()) << first.result.reason;
  EXPECT_EQ(first.lists, 3);
  EXPECT_EQ(first.added, 5);
  const SyncOutcome again = SyncArchive(local, ArchiveLocation());
  ASSERT_TRUE(again.result.ok()) << again.result.reason;
  EXPECT_EQ(again.added, 0);
  EXPECT_EQ(again.alreadyKept, 5);
  MeasurementArchive shared;
  ASSERT_TRUE(shared.Open(ArchiveLocation(), OpenMode::ReadOnly).ok());
  EXPECT_EQ(shared.Uses().uses.size(), 5u);
  EXPECT_EQ(shared.PatientLabels()["SN-0002"], "Bed 4");
}

TEST_P(ArchiveSyncTest, AMissingFileIsReportedAndNothingIsWritten) {
  const SyncOutcome outcome = SyncArchive(scratch_.Path("none.sqlite"), ArchiveLocation());
  EXPECT_EQ(outcome.result.problem, ArchiveProblem::CannotOpen);
  EXPECT_EQ(outcome.lists, 0);
}

OMBREL_ON_EVERY_ENGINE(ArchiveSyncTest);

TEST(ListsToReplay, APositionGapLeavesTheUsesAfterItUnplaced) {
  std::vector<history::ArchivedUse> uses(3);
  for (int i = 0; i < 3; ++i) {
    uses[i].deviceIdentity = "SN-0001";
    uses[i].position = i == 2 ? 5 : i;
    uses[i].firstDownloadedAt = i == 1 ? "2026-01-01T00:00:00Z" : "2026-02-01T00:00:00Z";
  }
  int unplaced = 0;
  const auto lists = ListsToReplay(uses, &unplaced);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].records.size(), 2u);
  EXPECT_EQ(lists[0].downloadedAt, "2026-01-01T00:00:00Z");
  EXPECT_EQ(unplaced, 1);
}

}  // namespace
}  // namespace ombrel::archive
