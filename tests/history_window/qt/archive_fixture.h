// SPDX-License-Identifier: GPL-3.0-or-later
// A real SQLite archive in a scratch directory, filled with hand-made uses of
// two devices, for the history window and report tests. Today is 2024-03-10.
#pragma once

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <string>
#include <vector>

#include "archive/measurement_archive.h"
#include "history/calendar_date.h"
#include "support/scratch_directory.h"

namespace ombrel::tests {

inline constexpr char kDeviceA[] = "SER-A";
inline constexpr char kDeviceB[] = "SER-B";
inline constexpr char kLabelA[] = "Ward 3, bed 2";
inline const history::CalendarDate kToday{2024, 3, 10};

// hour, minute, day, month, two-digit year, seconds: the record as the device sends it.
inline device::MeasurementRecord Use(int hour, int minute, int day, int month, int year,
                                     int seconds) {
  return {static_cast<std::uint16_t>(hour * 100 + minute),
          static_cast<std::uint16_t>(month * 100 + year), static_cast<std::uint8_t>(day),
          static_cast<std::uint16_t>(seconds)};
}

class ArchiveFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.made());
    // What the window remembers goes to this test's folder, never the user's.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(scratch_.Path("settings")));
  }

  std::string ArchivePath() const { return scratch_.Path("archive.sqlite"); }

  void Store(const std::string& device, history::Programme programme,
             std::vector<device::MeasurementRecord> records) {
    archive::MeasurementArchive archive;
    ASSERT_TRUE(archive.Open(ArchivePath(), archive::OpenMode::ReadWrite).ok());
    archive::DownloadedList list{device, programme, 0, std::move(records), "2024-03-10T12:00:00Z"};
    ASSERT_TRUE(archive.Store(list).AllKept(list.records.size()));
  }

  void Label(const std::string& device, const std::string& label) {
    archive::MeasurementArchive archive;
    ASSERT_TRUE(archive.Open(ArchivePath(), archive::OpenMode::ReadWrite).ok());
    ASSERT_TRUE(archive.SetPatientLabel(device, label).ok());
  }

  // Device A: sleep induction on 1 March (10 + 5 min), 4 March (8 min),
  // 9 March (20 min), 31 December 2023, and one record of month 13; light
  // therapy on 2 March (30 min) and 3 March (15 min). Device B: one use.
  void FillTwoDevices() {
    Store(kDeviceA, history::Programme::SleepInduction,
          {Use(22, 10, 1, 3, 24, 600), Use(23, 0, 1, 3, 24, 300), Use(21, 45, 4, 3, 24, 480),
           Use(22, 30, 9, 3, 24, 1200), Use(22, 0, 31, 12, 23, 600), Use(22, 15, 5, 13, 24, 700)});
    Store(kDeviceA, history::Programme::LightTherapy,
          {Use(7, 0, 2, 3, 24, 1800), Use(7, 15, 3, 3, 24, 900)});
    Store(kDeviceB, history::Programme::SleepInduction, {Use(22, 0, 5, 3, 24, 900)});
    Label(kDeviceA, kLabelA);
  }

  ScratchDirectory scratch_{"ombrel-history"};
};

}  // namespace ombrel::tests
