// SPDX-License-Identifier: GPL-3.0-or-later
// Identities and labels from a hostile device or archive, as the history
// window and the printed report show them: no bidi override, line
// separator, control character or malformed byte gets through, an overlong
// serial is cut, and the raw identity still finds the device's uses.
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "archive_fixture.h"
#include "history/day_split.h"
#include "history_window/history_export_file.h"
#include "history_window/history_window.h"
#include "history_window/report_painter.h"

namespace ombrel::tests {
namespace {

namespace names = history_window::names;

const std::string kReversed = "serial:VIRT\u202Exe.PDF";        // shows as "serial:VIRTFDP.ex"
const std::string kForged = "serial:A\u2028B\x01\xff";          // a second line, a control, a bad byte
const std::string kOverlong = "serial:" + std::string(300, 'Z');
const std::string kForgedLabel = "Ward 3\u2029Bed \u2067X";      // a paragraph break and an isolate


class HistoryShownTextTest : public ArchiveFixture {
 protected:
  void FillHostile() {
    Store(kReversed, history::Programme::SleepInduction, {Use(22, 10, 1, 3, 24, 600)});
    Store(kForged, history::Programme::SleepInduction, {Use(22, 10, 2, 3, 24, 600)});
    Store(kOverlong, history::Programme::LightTherapy, {Use(7, 0, 3, 3, 24, 900)});
    Label(kReversed, kForgedLabel);
  }
};

TEST_F(HistoryShownTextTest, TheWindowShowsIdentitiesAndLabelsCleanedAndStillFindsTheirUses) {
  FillHostile();
  history_window::HistoryWindow window({QString::fromStdString(ArchivePath()), std::nullopt,
                                        std::nullopt, [] { return kToday; }});
  auto* device = window.findChild<QComboBox*>(QString::fromLatin1(names::kDevice));
  auto* label = window.findChild<QLineEdit*>(QString::fromLatin1(names::kPatientLabel));
  auto* sessions = window.findChild<QTableView*>(QString::fromLatin1(names::kSessions));
  ASSERT_TRUE(device && label && sessions);
  ASSERT_EQ(device->count(), 3);
  QStringList shown;
  for (int entry = 0; entry < device->count(); ++entry) shown << device->itemText(entry);
  // Shown as the serial, after the patient's label, cleaned and cut.
  const QString all = shown.join('|');
  EXPECT_TRUE(all.contains(QStringLiteral("VIRT\uFFFDxe.PDF"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("A\uFFFDB\uFFFD\uFFFD"))) << all.toStdString();
  const QString cut = QString(63, 'Z') + QChar(0x2026);
  EXPECT_TRUE(shown.contains(cut)) << all.toStdString();
  for (const QChar forbidden : {QChar(0x202E), QChar(0x2029), QChar(0x2067)}) {
    EXPECT_FALSE(all.contains(forbidden)) << std::hex << static_cast<int>(forbidden.unicode());
  }

  for (int entry = 0; entry < device->count(); ++entry) {
    SCOPED_TRACE(device->itemText(entry).toStdString());
    device->setCurrentIndex(entry);
    EXPECT_EQ(sessions->model()->rowCount(), 1) << "the raw identity asks the archive";
    if (device->itemText(entry).contains(QStringLiteral("VIRT"))) {
      EXPECT_EQ(label->text(), QStringLiteral("Ward 3\uFFFDBed \uFFFDX"));
    }
  }
}

TEST_F(HistoryShownTextTest, TheReportPrintsIdentityAndLabelCleaned) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  }
  FillHostile();
  const QString pdf = QString::fromStdString(scratch_.Path("report.pdf"));
  QString error;
  ASSERT_TRUE(history_window::WriteArchiveReport(ArchivePath(), pdf, kReversed, std::nullopt, kToday,
                                                 history::kDefaultDaySplitMinute, error))
      << error.toStdString();
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {"-enc", "UTF-8", "-l", "1", pdf, "-"});
  ASSERT_TRUE(process.waitForFinished(30000));
  const QString text = QString::fromUtf8(process.readAllStandardOutput());
  EXPECT_TRUE(text.contains(QStringLiteral("VIRT\uFFFDxe.PDF"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Ward 3\uFFFDBed \uFFFDX"))) << text.toStdString();
  for (const QChar forbidden : {QChar(0x202E), QChar(0x2029), QChar(0x2067)}) {
    EXPECT_FALSE(text.contains(forbidden)) << std::hex << static_cast<int>(forbidden.unicode());
  }
  // A report asked for a device that is not there lists the others cleaned.
  EXPECT_FALSE(history_window::WriteArchiveReport(ArchivePath(), pdf, std::string("SER-Z"),
                                                  std::nullopt, kToday,
                                                  history::kDefaultDaySplitMinute, error));
  EXPECT_TRUE(error.contains(QStringLiteral("serial:A\uFFFDB\uFFFD\uFFFD"))) << error.toStdString();
  EXPECT_FALSE(error.contains(QChar(0x2028))) << error.toStdString();
}

}  // namespace
}  // namespace ombrel::tests
