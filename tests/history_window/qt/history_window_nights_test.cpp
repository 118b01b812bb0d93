// SPDX-License-Identifier: GPL-3.0-or-later
// A clinician's sequence in the history window, offscreen, with keys and
// clicks: a device read days after its last night, nights crossing midnight,
// the day split and the compliance rule moved, a range with no use, uses
// stored meanwhile, and the window opened again on what it remembers.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QDir>
#include <QPointer>
#include <QDialogButtonBox>
#include <memory>

#include <gtest/gtest.h>

#include "archive_fixture.h"
#include "history_window/device_names.h"
#include "history_window/history_texts.h"
#include "history_window/history_window.h"

namespace ombrel::tests {
namespace {

using history_window::HistoryWindow;
using history_window::StatisticsRow;
namespace names = history_window::names;

constexpr char kSerialKey[] = "serial:SER-N";

class HistoryWindowNightsTest : public ArchiveFixture {
 protected:
  // The nights of the statistics' own test, read on 10 March:
  //   1 Mar 00:30 25 min, 1 Mar 23:50 40, 3 Mar 00:10 40, 3 Mar 23:50 30,
  //   4 Mar 00:20 20, 5 Mar 11:59 10, 5 Mar 12:00 15, 8 Mar 06:00 45.
  void FillNights() {
    Store(kSerialKey, history::Programme::SleepInduction,
          {Use(0, 30, 1, 3, 24, 1500), Use(23, 50, 1, 3, 24, 2400), Use(0, 10, 3, 3, 24, 2400),
           Use(23, 50, 3, 3, 24, 1800), Use(0, 20, 4, 3, 24, 1200), Use(11, 59, 5, 3, 24, 600),
           Use(12, 0, 5, 3, 24, 900), Use(6, 0, 8, 3, 24, 2700)});
    Label(kSerialKey, "Dupont");
  }

  void Open() {
    window_ = std::make_unique<HistoryWindow>(history_window::HistoryWindowOptions{
        QString::fromStdString(ArchivePath()), std::nullopt, std::nullopt, [] { return kToday; }});
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  template <typename Widget>
  Widget* Find(const char* name) {
    auto* widget = window_->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  // Selects the field's text and types over it, as a user does.
  template <typename Edit>
  void TypeInto(const char* name, const QString& text) {
    auto* edit = Find<Edit>(name);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Enter);
  }

  // Moves the day split's hour with the arrow keys, from the hour field.
  void StepSplitHours(Qt::Key key, int presses) {
    auto* edit = Find<QTimeEdit>(names::kDaySplit);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Home);
    for (int i = 0; i < presses; ++i) QTest::keyClick(edit, key);
  }

  QString Cell(StatisticsRow row) {
    const QTableWidgetItem* item =
        Find<QTableWidget>(names::kStatistics)->item(static_cast<int>(row), 0);
    return item == nullptr ? QString() : item->text();
  }
  QString Text(const char* name) { return Find<QLabel>(name)->text(); }

  std::unique_ptr<HistoryWindow> window_;
};

TEST_F(HistoryWindowNightsTest, NightsSplitRuleEmptyRangeRefreshAndWhatIsRemembered) {
  FillNights();
  Open();
  auto* device = Find<QComboBox>(names::kDevice);
  ASSERT_EQ(device->count(), 1);
  EXPECT_EQ(device->currentText(), QStringLiteral("Dupont — SER-N"));
  // Read on the 10th, last night the 7th: the window opens on Dupont's loan,
  // from its first night to its last.
  EXPECT_TRUE(Text(names::kRangeText)
                  .startsWith("2024-03-01 to 2024-03-07 (7 days) — days run from 12:00 to 12:00"))
      << Text(names::kRangeText).toStdString();

  // The week of 1 to 7 March, split at noon: 40, 40, 50, 10, 15, 0, 45 minutes.
  QTest::keyClick(Find<QComboBox>(names::kRange), Qt::Key_End);
  TypeInto<QDateEdit>(names::kFrom, QStringLiteral("2024-03-01"));
  TypeInto<QDateEdit>(names::kTo, QStringLiteral("2024-03-07"));
  TypeInto<QSpinBox>(names::kThreshold, QStringLiteral("40"));
  EXPECT_EQ(Cell(StatisticsRow::DaysWithUse), "6 of 7");
  EXPECT_EQ(Cell(StatisticsRow::DaysAtThreshold), "57.1 % (4 days)");
  EXPECT_EQ(Cell(StatisticsRow::Sessions), "7");
  EXPECT_EQ(Cell(StatisticsRow::MedianMinutes), "40.0");
  EXPECT_EQ(Cell(StatisticsRow::LongestGap), "1");

  // Calendar days instead: 65, 0, 70, 20, 25, 0, 0.
  StepSplitHours(Qt::Key_Down, 12);
  ASSERT_EQ(Find<QTimeEdit>(names::kDaySplit)->time().toString().toStdString(), "00:00:00");
  EXPECT_EQ(Cell(StatisticsRow::DaysWithUse), "4 of 7");
  EXPECT_EQ(Cell(StatisticsRow::DaysAtThreshold), "28.6 % (2 days)");
  EXPECT_EQ(Cell(StatisticsRow::MedianMinutes), "45.0");
  EXPECT_TRUE(Text(names::kRangeText).contains("days run from 00:00 to 00:00"));

  // The clinic's rule: 30 min on half of any 4 days within the first 6, from the night of 29 February.
  StepSplitHours(Qt::Key_Up, 12);
  TypeInto<QSpinBox>(names::kRuleMinutes, QStringLiteral("30"));
  TypeInto<QSpinBox>(names::kRulePercent, QStringLiteral("50"));
  TypeInto<QSpinBox>(names::kRuleWindow, QStringLiteral("4"));
  TypeInto<QSpinBox>(names::kRuleWithin, QStringLiteral("6"));
  EXPECT_TRUE(Text(names::kCompliance)
                  .contains("Sleep induction: rule met (at least 30 min on 50 % of any 4 days, "
                            "within 2024-02-29 to 2024-03-05); best window 2024-02-29 to "
                            "2024-03-03: 3 days at the minutes, 75.0 %."))
      << Text(names::kCompliance).toStdString();
  TypeInto<QSpinBox>(names::kRulePercent, QStringLiteral("80"));
  EXPECT_TRUE(Text(names::kCompliance).contains("Sleep induction: rule not met ("));

  // A range that holds no use says so and offers the last use.
  auto* showLast = Find<QPushButton>(names::kShowLastUse);
  EXPECT_FALSE(showLast->isVisible());
  TypeInto<QDateEdit>(names::kFrom, QStringLiteral("2024-05-01"));
  TypeInto<QDateEdit>(names::kTo, QStringLiteral("2024-05-07"));
  EXPECT_TRUE(Text(names::kRangeText).contains("No use in this range; the last use was on 2024-03-07."));
  ASSERT_TRUE(showLast->isVisible());
  QTest::mouseClick(showLast, Qt::LeftButton);
  EXPECT_FALSE(showLast->isVisible());
  EXPECT_TRUE(Text(names::kRangeText).startsWith("2024-02-07 to 2024-03-07 (30 days)"));

  // Another desk stores the night of the 9th; F5 shows it.
  Store(kSerialKey, history::Programme::SleepInduction, {Use(22, 0, 9, 3, 24, 3000)});
  EXPECT_TRUE(Text(names::kRangeText).startsWith("2024-02-07 to 2024-03-07"));
  QTest::keyClick(window_.get(), Qt::Key_F5);
  EXPECT_TRUE(Text(names::kRangeText).startsWith("2024-02-09 to 2024-03-09 (30 days)"))
      << Text(names::kRangeText).toStdString();

  // Opened again, it comes back as it was left.
  window_->close();
  window_.reset();
  Open();
  EXPECT_EQ(Find<QSpinBox>(names::kThreshold)->value(), 40);
  EXPECT_EQ(Find<QSpinBox>(names::kRulePercent)->value(), 80);
  EXPECT_EQ(Find<QTimeEdit>(names::kDaySplit)->time(), QTime(12, 0));
  EXPECT_EQ(Find<QComboBox>(names::kRange)->currentIndex(), 1);
}

// A device stored with a label but never read is not offered; an empty archive says what to do.
TEST_F(HistoryWindowNightsTest, DevicesWithoutUseAreNotListedAndAnEmptyArchiveIsExplained) {
  Label("serial:NEVER-READ", "Martin");
  Open();
  EXPECT_EQ(Find<QComboBox>(names::kDevice)->count(), 0);
  EXPECT_TRUE(Text(names::kRangeText).contains("The archive holds no device yet"))
      << Text(names::kRangeText).toStdString();
  window_.reset();
  FillNights();
  Open();
  ASSERT_EQ(Find<QComboBox>(names::kDevice)->count(), 1);
  EXPECT_EQ(Find<QComboBox>(names::kDevice)->currentText(), QStringLiteral("Dupont — SER-N"));
}

// The whole window on its screen: at most 90 % of it, with Close in reach.
TEST_F(HistoryWindowNightsTest, WindowFitsItsScreenWithTheButtonsInReach) {
  FillNights();
  history_window::HistorySettings().setValue("window/size", QSize(4000, 3000));
  Open();
  const QRect available = window_->screen()->availableGeometry();
  EXPECT_LE(window_->width(), available.width() * 0.9 + 1);
  EXPECT_LE(window_->height(), available.height() * 0.9 + 1);
  auto* close = window_->findChild<QPushButton*>(QStringLiteral("close"));
  ASSERT_NE(close, nullptr);
  const QRect inWindow(close->mapTo(window_.get(), QPoint(0, 0)), close->size());
  EXPECT_TRUE(window_->rect().contains(inWindow)) << inWindow.y() << " " << window_->height();
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_FALSE(window_->isVisible());
}

// Answers the save dialog the next click opens: notes what it proposes, types `typed`, Enter.
void AnswerSaveDialog(const QString& typed, QString& proposedName, QString& proposedFolder) {
  QTimer::singleShot(0, [=, &proposedName, &proposedFolder] {
    QFileDialog* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&dialog] {
      dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      return dialog != nullptr;
    }));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    proposedName = name->text();
    proposedFolder = dialog->directory().absolutePath();
    name->setFocus();
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, typed);
    // Never left open: a dialog the test cannot answer fails it instead of hanging it.
    QTimer::singleShot(10000, dialog, &QDialog::reject);
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QPointer<QPushButton> save = buttons->button(QDialogButtonBox::Save);
    ASSERT_FALSE(save.isNull());
    // The first click may only close the completion list that typing opened.
    for (int click = 0; click < 2 && !save.isNull() && save->isVisible(); ++click) {
      QTest::mouseClick(save, Qt::LeftButton);
      QApplication::processEvents();
    }
  });
}

// The export dialog proposes patient, device and range, adds the extension
// left out, and opens next time in the folder last used.
TEST_F(HistoryWindowNightsTest, ExportProposesANameAddsTheExtensionAndKeepsTheFolder) {
  FillNights();
  Open();
  const QString folder = QString::fromStdString(scratch_.Path(""));
  QString name;
  QString proposedFolder;
  AnswerSaveDialog(folder + "/nights", name, proposedFolder);
  QTest::mouseClick(Find<QPushButton>(names::kExportCsv), Qt::LeftButton);
  // The dialog does not block the window: the export comes once it is answered.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(folder + "/nights.csv"); }, 10000));
  EXPECT_EQ(name, "Dupont_SER-N_2024-03-01_2024-03-07.csv");
  EXPECT_FALSE(QFile::exists(folder + "/nights"));

  AnswerSaveDialog(folder + "/nights.json", name, proposedFolder);
  QTest::mouseClick(Find<QPushButton>(names::kExportJson), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(folder + "/nights.json"); }, 10000));
  EXPECT_EQ(name, "Dupont_SER-N_2024-03-01_2024-03-07.json");
  EXPECT_EQ(QDir(proposedFolder), QDir(folder));
}

TEST(DeviceNamesTest, PeopleSeeTheSerialOrTheProductNeverTheKey) {
  struct Case {
    const char* key;
    const char* label;
    const char* shown;
  };
  const Case cases[] = {
      {"serial:VIRT-0001", "", "VIRT-0001"},
      {"serial:VIRT-0001", "Dupont", "Dupont — VIRT-0001"},
      {"records:Ombrel:10c4:aa02:cbf29ce484222325", "", "Ombrel 10C4:AA02 #CBF29CE4"},
      {"records:Dev:ice:10c4:aa02:0123456789abcdef", "", "Dev:ice 10C4:AA02 #01234567"},
      {"records:short", "", "records:short"},  // not a key this tool makes: as it is
      {"SER-A", "Ward 3", "Ward 3 — SER-A"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(history_window::DeviceListText(c.key, c.label), c.shown) << c.key;
  }
}

}  // namespace
}  // namespace ombrel::tests
