// SPDX-License-Identifier: GPL-3.0-or-later
// Which device the history window shows first: the one its opener names,
// else the one downloaded last (`ombrel --history`), never merely the first
// in the archive's order.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "archive_fixture.h"
#include "history_window/history_window.h"

namespace ombrel::tests {
namespace {

namespace names = history_window::names;

class HistoryWindowOpening : public ArchiveFixture {
 protected:
  void StoreAt(const std::string& device, const char* downloadedAt,
               std::vector<device::MeasurementRecord> records) {
    archive::MeasurementArchive archive;
    ASSERT_TRUE(archive.Open(ArchivePath(), archive::OpenMode::ReadWrite).ok());
    archive::DownloadedList list{device, history::Programme::SleepInduction, 0,
                                 std::move(records), downloadedAt};
    ASSERT_TRUE(archive.Store(list).AllKept(list.records.size()));
  }
  QString Shown(std::optional<std::string> device = std::nullopt) {
    history_window::HistoryWindow window(history_window::HistoryWindowOptions{
        QString::fromStdString(ArchivePath()), std::move(device), std::nullopt,
        [] { return kToday; }});
    auto* devices = window.findChild<QComboBox*>(QString::fromLatin1(names::kDevice));
    return devices == nullptr ? QStringLiteral("<no device list>") : devices->currentText();
  }
};

TEST_F(HistoryWindowOpening, WithoutADeviceNamedTheLastDownloadedComesFirst) {
  StoreAt(kDeviceA, "2024-03-09T08:00:00Z", {Use(22, 10, 1, 3, 24, 600)});
  StoreAt(kDeviceB, "2024-03-10T07:00:00Z", {Use(22, 0, 5, 3, 24, 900)});
  EXPECT_EQ(Shown(), QString(kDeviceB));
  // A later download of the first device brings it back to the front.
  StoreAt(kDeviceA, "2024-03-10T09:30:00Z", {Use(22, 10, 1, 3, 24, 600), Use(23, 0, 2, 3, 24, 300)});
  EXPECT_EQ(Shown(), QString(kDeviceA));
  // The opener's choice wins.
  EXPECT_EQ(Shown(std::string(kDeviceB)), QString(kDeviceB));
}

TEST_F(HistoryWindowOpening, TheDeviceShownFirstCarriesItsPatient) {
  StoreAt(kDeviceA, "2024-03-09T08:00:00Z", {Use(22, 10, 1, 3, 24, 600)});
  StoreAt(kDeviceB, "2024-03-10T07:00:00Z", {Use(22, 0, 5, 3, 24, 900)});
  Label(kDeviceB, "Ward 5, bed 1");
  history_window::HistoryWindow window(history_window::HistoryWindowOptions{
      QString::fromStdString(ArchivePath()), std::nullopt, std::nullopt, [] { return kToday; }});
  auto* patient = window.findChild<QLineEdit*>(QString::fromLatin1(names::kPatientLabel));
  ASSERT_NE(patient, nullptr);
  EXPECT_EQ(patient->text(), QStringLiteral("Ward 5, bed 1"));
}

}  // namespace
}  // namespace ombrel::tests
