// SPDX-License-Identifier: GPL-3.0-or-later
// Which downloads add uses and which add nothing: the archive's key.
#include <gtest/gtest.h>

#include "archive/measurement_archive.h"
#include "archive_fixture.h"

namespace ombrel::archive {
namespace {

using history::Programme;

class MeasurementIdentityTest : public ArchiveEngineTest {
 protected:
  void SetUp() override {
    ArchiveEngineTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const ArchiveResult opened = archive_.Open(ArchiveLocation(), OpenMode::ReadWrite);
    ASSERT_TRUE(opened.ok()) << opened.reason;
  }

  StoreOutcome Store(const DownloadedList& list) {
    StoreOutcome outcome = archive_.Store(list);
    EXPECT_TRUE(outcome.result.ok()) << outcome.result.reason;
    return outcome;
  }

  std::vector<history::ArchivedUse> AllUses() {
    UsesResult read = archive_.Uses();
    EXPECT_TRUE(read.result.ok()) << read.result.reason;
    return read.uses;
  }

  MeasurementArchive archive_;
};

TEST_P(MeasurementIdentityTest, TheSameListDownloadedAgainAddsNothing) {
  const auto list = ListOf(Programme::SleepInduction, {kMonday, kTuesday});
  EXPECT_EQ(Store(list).added, 2);
  const StoreOutcome again = Store(list);
  EXPECT_EQ(again.added, 0);
  EXPECT_EQ(again.alreadyKept, 2);
  EXPECT_TRUE(again.AllKept(2));
  // The list grown by one use: only that one is new.
  EXPECT_EQ(Store(ListOf(Programme::SleepInduction, {kMonday, kTuesday, kWednesday})).added, 1);
  const auto uses = AllUses();
  ASSERT_EQ(uses.size(), 3u);
  EXPECT_EQ(uses[2].record, kWednesday);
  EXPECT_EQ(uses[2].position, 2);
  EXPECT_EQ(uses[0].firstDownloadedAt, "2026-12-15T10:00:00Z");
}

// A list that comes back shorter with the same leading uses (the device lost
// its last records) is no erase: nothing is new and nothing moves to a new
// generation. Read back, each use keeps the century that dates it.
TEST_P(MeasurementIdentityTest, AShorterListWithTheSameLeadingUsesAddsNothing) {
  DownloadedList full = ListOf(Programme::SleepInduction, {kMonday, kTuesday, kWednesday});
  full.clockCentury = 1;  // 21xx
  EXPECT_EQ(Store(full).added, 3);
  DownloadedList shorter = full;
  shorter.records.pop_back();
  const StoreOutcome again = Store(shorter);
  EXPECT_EQ(again.added, 0);
  EXPECT_EQ(again.listGeneration, 0);
  const auto uses = AllUses();
  ASSERT_EQ(uses.size(), 3u);
  EXPECT_EQ(uses[0].clockCentury, 1);
  ASSERT_TRUE(uses[0].Start().has_value());
  EXPECT_EQ(uses[0].Start()->date.year, 2117);
}

TEST_P(MeasurementIdentityTest, UsesAfterAnEraseAreNewEvenWithTheFieldsOfAnErasedOne) {
  Store(ListOf(Programme::SleepInduction, {kMonday, kTuesday}));
  ASSERT_TRUE(archive_.NoteListErased("SN-0001", Programme::SleepInduction).ok());
  // The first use after the erase stands at position 0 with Monday's fields.
  EXPECT_EQ(Store(ListOf(Programme::SleepInduction, {kMonday})).added, 1);
  EXPECT_EQ(Store(ListOf(Programme::SleepInduction, {kMonday})).added, 0);
  EXPECT_EQ(AllUses().size(), 3u);
}

TEST_P(MeasurementIdentityTest, AnEraseThisToolDidNotSeeShowsAsOtherFieldsAtAKnownPosition) {
  Store(ListOf(Programme::SleepInduction, {kMonday, kTuesday}));
  // Erased on another computer, then used once: Wednesday now stands at 0.
  const StoreOutcome afterErase = Store(ListOf(Programme::SleepInduction, {kWednesday}));
  EXPECT_EQ(afterErase.added, 1);
  EXPECT_EQ(afterErase.listGeneration, 1);
  // Used again: Monday's fields at position 1, where the old list had Tuesday.
  const StoreOutcome next = Store(ListOf(Programme::SleepInduction, {kWednesday, kMonday}));
  EXPECT_EQ(next.added, 1) << "the new generation holds Wednesday at 0, so Monday at 1 is new";
  EXPECT_EQ(next.listGeneration, 1);
  EXPECT_EQ(AllUses().size(), 4u);
}

TEST_P(MeasurementIdentityTest, TwoUsesAreNeverMerged) {
  const device::MeasurementRecord shorterSameMinute{2250, 317, 6, 600};
  // Same day and time, other duration; and the very same fields twice over.
  const StoreOutcome stored =
      Store(ListOf(Programme::SleepInduction, {kMonday, shorterSameMinute, kMonday}));
  EXPECT_EQ(stored.added, 3);
  // The same fields in the other programme and on another device are other uses too.
  EXPECT_EQ(Store(ListOf(Programme::LightTherapy, {kMonday})).added, 1);
  EXPECT_EQ(Store(ListOf(Programme::SleepInduction, {kMonday}, "SN-0002")).added, 1);
  // Erased elsewhere, then a use at Monday's minute but shorter, at position 0.
  EXPECT_EQ(Store(ListOf(Programme::SleepInduction, {shorterSameMinute}, "SN-0002")).added, 1);
  EXPECT_EQ(AllUses().size(), 6u);
}

// Two devices that report one serial, downloaded in turn: each list
// continues a generation the archive holds, so none is stored twice.
TEST_P(MeasurementIdentityTest, TwoDevicesWithOneSerialDownloadedInTurnStoreEachUseOnce) {
  const std::vector<device::MeasurementRecord> first = {
      kMonday, kTuesday, kWednesday, {2230, 317, 9, 600}, {2215, 317, 10, 900}};
  const std::vector<device::MeasurementRecord> second = {
      {700, 417, 1, 1200}, {705, 417, 2, 1200}, {710, 417, 3, 1200}, {715, 417, 4, 1200},
      {720, 417, 5, 1200}};
  int added = 0;
  for (int download = 0; download < 6; ++download) {
    added += Store(ListOf(Programme::SleepInduction, download % 2 == 0 ? first : second)).added;
  }
  EXPECT_EQ(added, 10);
  // The first device's list grown by one use adds that one use.
  std::vector<device::MeasurementRecord> grown = first;
  grown.push_back({2200, 317, 11, 300});
  EXPECT_EQ(Store(ListOf(Programme::SleepInduction, grown)).added, 1);
  EXPECT_EQ(AllUses().size(), 11u);
}

TEST_P(MeasurementIdentityTest, InvalidDatesAndTimesAreKeptRawAndFlagged) {
  const std::vector<device::MeasurementRecord> invalid = {
      {2250, 17, 6, 1800},    // month 0
      {2250, 1317, 6, 1800},  // month 13
      {2275, 317, 6, 1800},   // minute 75
      {2400, 317, 6, 1800},   // hour 24
      {2250, 417, 31, 1800},  // 31 April
      {2250, 217, 29, 1800},  // 29 February 2017
      {65535, 65535, 0, 65535},
  };
  std::vector<device::MeasurementRecord> list = invalid;
  list.push_back(kMonday);
  EXPECT_EQ(Store(ListOf(Programme::LightTherapy, list)).added, 8);
  const auto uses = AllUses();
  ASSERT_EQ(uses.size(), 8u);
  for (std::size_t i = 0; i < invalid.size(); ++i) {
    EXPECT_EQ(uses[i].record, invalid[i]) << "position " << i;
    EXPECT_FALSE(uses[i].valid()) << "position " << i;
  }
  EXPECT_TRUE(uses.back().valid());
  // A date range takes only dated uses.
  const UsesResult ranged =
      archive_.Uses({std::nullopt, history::DateRange{{2017, 1, 1}, {2017, 12, 31}}});
  ASSERT_EQ(ranged.uses.size(), 1u);
  EXPECT_EQ(ranged.uses[0].record, kMonday);
}

TEST_P(MeasurementIdentityTest, ARangeAndADeviceSelectTheirUses) {
  Store(ListOf(Programme::SleepInduction, {kMonday, kTuesday, kWednesday}));
  Store(ListOf(Programme::SleepInduction, {kTuesday}, "SN-0002"));
  const UsesResult tuesdayOnward =
      archive_.Uses({std::string("SN-0001"), history::DateRange{{2017, 3, 7}, {2017, 3, 8}}});
  ASSERT_EQ(tuesdayOnward.uses.size(), 2u);
  EXPECT_EQ(tuesdayOnward.uses[0].record, kTuesday);
  EXPECT_EQ(tuesdayOnward.uses[1].record, kWednesday);
}

TEST_P(MeasurementIdentityTest, PatientLabelsAreKeptPerDevice) {
  Store(ListOf(Programme::SleepInduction, {kMonday}));
  ASSERT_TRUE(archive_.SetPatientLabel("SN-0001", "Zoë, room 12").ok());
  ASSERT_TRUE(archive_.SetPatientLabel("SN-0003", "no downloads yet").ok());
  ASSERT_TRUE(archive_.SetPatientLabel("SN-0001", "Zoë, room 14").ok());
  MeasurementArchive reopened;
  ASSERT_TRUE(reopened.Open(ArchiveLocation(), OpenMode::ReadOnly).ok());
  const history::PatientLabels labels = reopened.PatientLabels();
  EXPECT_EQ(labels,
            (history::PatientLabels{{"SN-0001", "Zoë, room 14"}, {"SN-0003", "no downloads yet"}}));
}

OMBREL_ON_EVERY_ENGINE(MeasurementIdentityTest);

}  // namespace
}  // namespace ombrel::archive
