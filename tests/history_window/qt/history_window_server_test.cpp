// SPDX-License-Identifier: GPL-3.0-or-later
// The history window and its export reading a PostgreSQL archive (a real
// server started by the tests; they skip without it), beside the same
// history in a file.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "archive/measurement_archive.h"
#include "archive/postgres_server.h"
#include "archive_fixture.h"
#include "history_window/history_texts.h"
#include "history_window/history_window.h"

namespace ombrel::tests {
namespace {

using history_window::HistoryWindow;
using history_window::StatisticsRow;
namespace names = history_window::names;

// Fixture whose Fill writes one history to either a server database URL or the archive file path,
// so each location can be checked with the same assertions.
class HistoryWindowServerTest : public ArchiveFixture {
 protected:
  // Stores three sleep-induction uses of device A, on 1, 4 and 9 March, plus its patient label.
  void Fill(const std::string& location) {
    archive::MeasurementArchive archive;
    const archive::ArchiveResult opened = archive.Open(location, archive::OpenMode::ReadWrite);
    // The archive's own reason is printed on failure, which tells a refused connection apart from
    // a bad file.
    ASSERT_TRUE(opened.ok()) << opened.reason;
    archive::DownloadedList list{
        kDeviceA,
        history::Programme::SleepInduction,
        0,
        {Use(22, 10, 1, 3, 24, 600), Use(21, 45, 4, 3, 24, 480), Use(22, 30, 9, 3, 24, 1200)},
        "2024-03-10T12:00:00Z"};
    // AllKept(3) asserts that all three records were stored and none were dropped.
    ASSERT_TRUE(archive.Store(list).AllKept(3));
    ASSERT_TRUE(archive.SetPatientLabel(kDeviceA, kLabelA).ok());
  }

  template <typename Widget>
  Widget* Find(HistoryWindow& window, const char* name) {
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    // EXPECT rather than ASSERT, since gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  // One server instance is shared by the tests; when it is not running, the test below skips with
  // its reason.
  archive::PostgresServer& server_ = archive::PostgresServer::Shared();
};

TEST_F(HistoryWindowServerTest, ReadsAndExportsTheServersHistoryAndSaysWhenItWasRead) {
  if (!server_.running()) GTEST_SKIP() << server_.whyNot();
  // An empty URL means no database could be made for this test, and lastAdminError says why.
  const std::string url = server_.NewDatabaseUrl();
  ASSERT_FALSE(url.empty()) << server_.lastAdminError();
  struct Case {
    std::string location;
    bool fromServer;
  };
  // The server case and the file case run the same checks; only the read-at label differs between
  // them.
  for (const Case& each : {Case{url, true}, Case{ArchivePath(), false}}) {
    SCOPED_TRACE(each.location);
    Fill(each.location);
    HistoryWindow window(
        {QString::fromStdString(each.location), std::nullopt, std::nullopt, [] { return kToday; }});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(Find<QComboBox>(window, names::kDevice)->currentData(history_window::kIdentityRole).toString(),
              QString(kDeviceA));
    EXPECT_EQ(Find<QLineEdit>(window, names::kPatientLabel)->text(), QString(kLabelA));
    EXPECT_FALSE(Find<QLineEdit>(window, names::kPatientLabel)->isReadOnly());
    // A hidden message label means the archive was opened and read without error.
    EXPECT_FALSE(Find<QLabel>(window, names::kMessage)->isVisible())
        << Find<QLabel>(window, names::kMessage)->text().toStdString();
    const QTableWidgetItem* sessions = Find<QTableWidget>(window, names::kStatistics)
                                           ->item(static_cast<int>(StatisticsRow::Sessions), 0);
    ASSERT_NE(sessions, nullptr);
    EXPECT_EQ(sessions->text(), QStringLiteral("3"));
    auto* readAt = Find<QLabel>(window, names::kReadAt);
    // Only the server-backed window shows when it read, as a time such as 14:03:27.
    EXPECT_EQ(readAt->isVisible(), each.fromServer);
    if (each.fromServer) {
      EXPECT_TRUE(readAt->text().contains(
          QRegularExpression(QStringLiteral("^Read from the server at \\d\\d:\\d\\d:\\d\\d\\.$"))))
          << readAt->text().toStdString();
    }

    const QString csv = QString::fromStdString(scratch_.Path("export.csv"));
    // ExportTo writes straight to the path with no save dialog, so the test needs no answering
    // timer.
    ASSERT_TRUE(window.ExportTo(history::ExportFormat::Csv, csv));
    std::ifstream in(csv.toStdString());
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    EXPECT_EQ(lines, 4) << "a header and the three uses";
  }
}

}  // namespace
}  // namespace ombrel::tests
