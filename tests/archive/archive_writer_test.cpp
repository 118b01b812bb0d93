// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archive_writer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "archive_fixture.h"

namespace ombrel::archive {
namespace {

using namespace std::chrono_literals;
using history::Programme;

// Bound on each WaitUntilIdle call; a test that hangs in the writer fails after this instead of
// blocking the run.
constexpr auto kWait = 30s;

// Builds 255 distinct records: minutes 0..59 in the given hour, months 1..12 of year 17 (month*100
// + year, as UseRow below writes month_year), days 1..28 and durations 0..254, so none repeats
// within the list.
std::vector<device::MeasurementRecord> FullList(int hour) {
  std::vector<device::MeasurementRecord> records;
  for (int i = 0; i < 255; ++i) {
    records.push_back({static_cast<std::uint16_t>(hour * 100 + i % 60),
                       static_cast<std::uint16_t>((i % 12 + 1) * 100 + 17),
                       static_cast<std::uint8_t>(i % 28 + 1), static_cast<std::uint16_t>(i)});
  }
  return records;
}

class ArchiveWriterTest : public ArchiveFileTest {};
class ArchiveWriterEngineTest : public ArchiveEngineTest {};

// Expects 255 sleep uses, 255 light uses, then one light use after that list's erase: 255 + 255 +
// 1 = 511 uses once the writer is gone.
TEST_P(ArchiveWriterEngineTest, StoresQueuedListsInOrderAndReportsEach) {
  std::uint64_t sleep = 0, light = 0, erase = 0, again = 0;
  {
    ArchiveWriter writer(ArchiveLocation());
    sleep = writer.Submit(ListOf(Programme::SleepInduction, FullList(22)));
    light = writer.Submit(ListOf(Programme::LightTherapy, FullList(7)));
    erase = writer.SubmitErase("SN-0001", Programme::LightTherapy);
    again = writer.Submit(ListOf(Programme::LightTherapy, {FullList(7).front()}));
    ASSERT_TRUE(writer.WaitUntilIdle(kWait));
    // Outcomes come back in submission order and carry the ticket Submit returned; a second
    // TakeOutcomes finds them already taken.
    const auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 4u);
    EXPECT_EQ(outcomes[0].ticket, sleep);
    EXPECT_TRUE(outcomes[0].store.AllKept(255)) << outcomes[0].store.result.reason;
    EXPECT_EQ(outcomes[1].ticket, light);
    EXPECT_EQ(outcomes[1].store.added, 255);
    EXPECT_EQ(outcomes[2].ticket, erase);
    EXPECT_TRUE(outcomes[2].store.result.ok());
    EXPECT_EQ(outcomes[3].ticket, again);
    // The same first record stands at position 0 again, but the erase started a new generation, so
    // it counts as new.
    EXPECT_EQ(outcomes[3].store.added, 1) << "a use after the erase";
    EXPECT_TRUE(writer.TakeOutcomes().empty());
    ASSERT_TRUE(writer.OpenResult().has_value());
    EXPECT_TRUE(writer.OpenResult()->ok());
  }
  MeasurementArchive archive;
  ASSERT_TRUE(archive.Open(ArchiveLocation(), OpenMode::ReadOnly).ok());
  EXPECT_EQ(archive.Uses().uses.size(), 511u);
}

// The file exists but holds plain text, so the writer's open fails and each queued job reports
// that failure rather than being dropped.
TEST_F(ArchiveWriterTest, AnArchiveThatCannotBeOpenedGivesEachJobItsReason) {
  std::ofstream(ArchivePath()) << "not a database";
  ArchiveWriter writer(ArchivePath());
  writer.Submit(ListOf(Programme::SleepInduction, {{2250, 317, 6, 1800}}));
  writer.Submit(ListOf(Programme::LightTherapy, {{2250, 317, 6, 1800}}));
  ASSERT_TRUE(writer.WaitUntilIdle(kWait));
  const auto outcomes = writer.TakeOutcomes();
  ASSERT_EQ(outcomes.size(), 2u);
  for (const WriteOutcome& outcome : outcomes) {
    EXPECT_EQ(outcome.store.result.problem, ArchiveProblem::NotAnArchive);
    EXPECT_FALSE(outcome.store.result.reason.empty());
  }
}

// No WaitUntilIdle here: leaving the scope destroys the writer, which must store the queued list
// first, since the archive reopened afterwards holds all 255 uses.
TEST_P(ArchiveWriterEngineTest, WhatIsQueuedIsStoredBeforeTheWriterEnds) {
  {
    ArchiveWriter writer(ArchiveLocation());
    writer.Submit(ListOf(Programme::SleepInduction, FullList(21)));
  }
  MeasurementArchive archive;
  ASSERT_TRUE(archive.Open(ArchiveLocation(), OpenMode::ReadOnly).ok());
  EXPECT_EQ(archive.Uses().uses.size(), 255u);
}

OMBREL_ON_EVERY_ENGINE(ArchiveWriterEngineTest);

}  // namespace
}  // namespace ombrel::archive
