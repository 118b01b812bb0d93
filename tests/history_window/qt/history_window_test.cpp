// SPDX-License-Identifier: GPL-3.0-or-later
// The history window on the Qt binding, offscreen, driven through its widgets
// with keys and clicks over a real archive file.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <memory>

#include <gtest/gtest.h>

#include "archive_fixture.h"
#include "chart_pixels.h"
#include "history_window/chart_view.h"
#include "history_window/history_charts.h"
#include "history_window/history_texts.h"
#include "history_window/history_window.h"

namespace ombrel::tests {
namespace {

using history_window::HistoryWindow;
using history_window::StatisticsRow;
namespace names = history_window::names;

constexpr int kPeriods = 5;  // the range, then the last 7, 30, 90 and 365 days

QString CurrentDevice(QComboBox* box) { return box->currentData(history_window::kIdentityRole).toString(); }

class HistoryWindowTest : public ArchiveFixture {
 protected:
  // Calendar days unless a test sets the split: the fixture's uses are laid out by date.
  void Open(std::optional<std::string> device = std::nullopt, const char* split = "00:00") {
    if (split != nullptr) history_window::HistorySettings().setValue("daySplit", split);
    window_ = std::make_unique<HistoryWindow>(history_window::HistoryWindowOptions{
        QString::fromStdString(ArchivePath()), std::move(device), std::nullopt, [] { return kToday; }});
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  template <typename Widget>
  Widget* Find(const char* name) {
    auto* widget = window_->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  // Moves a list's choice with the keyboard, as a user does with the list closed.
  void ChooseWithKeys(const char* name, Qt::Key key, int presses = 1) {
    auto* box = Find<QComboBox>(name);
    box->setFocus();
    for (int i = 0; i < presses; ++i) QTest::keyClick(box, key);
  }

  void TypeDate(const char* name, const QString& isoDate) {
    auto* edit = Find<QDateEdit>(name);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, isoDate);
    QTest::keyClick(edit, Qt::Key_Enter);
  }

  void TypeNumber(const char* name, const char* number) {
    auto* box = Find<QSpinBox>(name);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::fromLatin1(number));
    QTest::keyClick(box, Qt::Key_Enter);
  }

  // Custom range 1 to 10 March 2024 on device A.
  void ChooseMarch() {
    ChooseWithKeys(names::kRange, Qt::Key_End);  // "From – to", the last entry
    TypeDate(names::kFrom, QStringLiteral("2024-03-01"));
    TypeDate(names::kTo, QStringLiteral("2024-03-10"));
  }

  // The range's column of the programme, or one of the last-days periods after it (1 to 4).
  QString Cell(StatisticsRow row, int programme, int period = 0) {
    const QTableWidgetItem* item =
        Find<QTableWidget>(names::kStatistics)->item(static_cast<int>(row), programme * kPeriods + period);
    return item == nullptr ? QString() : item->text();
  }

  QString SessionCell(int row, history_window::SessionColumn column) {
    const auto* table = Find<QTableView>(names::kSessions);
    return table->model()->index(row, static_cast<int>(column)).data().toString();
  }

  const history_window::ChartData& Chart(const char* chartName) {
    static const history_window::ChartData none;
    auto* view = Find<history_window::ChartView>(chartName);
    return view == nullptr ? none : view->chart().data();
  }

  std::unique_ptr<HistoryWindow> window_;
};

TEST_F(HistoryWindowTest, StatisticsOfACustomRangeMatchTheHandCount) {
  FillTwoDevices();
  Open();
  ASSERT_EQ(CurrentDevice(Find<QComboBox>(names::kDevice)), QString(kDeviceA));
  EXPECT_EQ(Find<QLineEdit>(names::kPatientLabel)->text(), QString(kLabelA));
  ChooseMarch();
  EXPECT_EQ(Find<QLabel>(names::kRangeText)->text(),
            "2024-03-01 to 2024-03-10 (10 days) — days run from 00:00 to 00:00 — 1 invalid records "
            "left out of the charts and statistics.");

  struct Expected {
    StatisticsRow row;
    const char* sleepInduction;
    const char* lightTherapy;
  };
  // Sleep: 15, 8 and 20 minutes on the 1st, 4th and 9th; light: 30 and 15 on the 2nd and 3rd.
  const Expected table[] = {
      {StatisticsRow::DaysWithUse, "3 of 10", "2 of 10"},
      {StatisticsRow::DaysAtThreshold, "20.0 % (2 days)", "20.0 % (2 days)"},
      {StatisticsRow::Sessions, "4", "2"},
      {StatisticsRow::MeanMinutes, "14.3", "22.5"},
      {StatisticsRow::MedianMinutes, "15.0", "22.5"},
      {StatisticsRow::LongestGap, "4", "7"},
      {StatisticsRow::FirstUse, "2024-03-01 22:10", "2024-03-02 07:00"},
      {StatisticsRow::LastUse, "2024-03-09 22:30", "2024-03-03 07:15"},
      {StatisticsRow::InvalidLeftOut, "1", "0"},
  };
  for (const Expected& expected : table) {
    SCOPED_TRACE(static_cast<int>(expected.row));
    EXPECT_EQ(Cell(expected.row, 0), expected.sleepInduction);
    EXPECT_EQ(Cell(expected.row, 1), expected.lightTherapy);
  }

  // A threshold of 16 minutes leaves one day of each programme above it, each
  // programme's threshold set on its own.
  TypeNumber(names::kThreshold, "16");
  EXPECT_EQ(Cell(StatisticsRow::DaysAtThreshold, 0), "10.0 % (1 days)");
  EXPECT_EQ(Cell(StatisticsRow::DaysAtThreshold, 1), "20.0 % (2 days)");
  EXPECT_EQ(Chart(names::kMinutesChart).thresholdMinutes, (std::array<double, 2>{16, 10}));
  TypeNumber(names::kLightThreshold, "16");
  EXPECT_EQ(Cell(StatisticsRow::DaysAtThreshold, 1), "10.0 % (1 days)");
  EXPECT_EQ(Chart(names::kMinutesChart).thresholdMinutes, (std::array<double, 2>{16, 16}));
}

TEST_F(HistoryWindowTest, ChartsHoldTheMinutesOfEachDayAndEveryStart) {
  FillTwoDevices();
  Open();
  ChooseMarch();
  // Both charts draw the one fold of the uses: a column a day of the range.
  const history_window::ChartData& data = Chart(names::kMinutesChart);
  EXPECT_EQ(&data, &Chart(names::kSessionTimesChart));
  ASSERT_EQ(data.columns.size(), 10U);
  EXPECT_EQ(data.span, history_window::ColumnSpan::Day);
  const double minutes[] = {15, 0, 0, 8, 0, 0, 0, 0, 20, 0};
  for (int day = 1; day <= 10; ++day) {
    SCOPED_TRACE(day);
    const auto& column = data.columns[static_cast<std::size_t>(day - 1)];
    EXPECT_EQ(column.first, (history::CalendarDate{2024, 3, day}));
    EXPECT_DOUBLE_EQ(column.MeanMinutes(history::Programme::SleepInduction), minutes[day - 1]);
  }
  // Light therapy started at 07:00 on the 2nd and 07:15 on the 3rd.
  EXPECT_EQ(data.columns[1].sums[1].firstStart, 7 * 60);
  EXPECT_EQ(data.columns[2].sums[1].firstStart, 7 * 60 + 15);
  int sleepStarts = 0;
  for (const auto& column : data.columns) sleepStarts += column.sums[0].sessions;
  EXPECT_EQ(sleepStarts, 4);  // the record of month 13 has no place
}

// As a user reads the charts: a range, a bar hovered, the threshold moved,
// a year chosen; the widget answers each with what it draws and tells.
TEST_F(HistoryWindowTest, HoveredBarsTellTheirMinutesAsTheRangeAndThresholdChange) {
  FillTwoDevices();
  Open();
  ChooseMarch();
  auto* view = Find<history_window::ChartView>(names::kMinutesChart);
  const auto geometry = [view] { return view->chart().Geometry(QRectF(view->rect()), view->Style()); };
  const auto tipAt = [view](QPoint point) {
    QTest::mouseMove(view, point);
    QHelpEvent help(QEvent::ToolTip, point, view->mapToGlobal(point));
    QApplication::sendEvent(view, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  const auto inColumn = [&geometry](long column) {
    const auto frame = geometry();
    return QPoint(static_cast<int>(BarX(frame, column, history::Programme::LightTherapy)),
                  static_cast<int>(frame.plot.bottom() - 3));
  };
  EXPECT_EQ(tipAt(inColumn(1)), "2024-03-02\nSleep induction: 0 min\nLight therapy: 30 min");

  auto* threshold = Find<QSpinBox>(names::kThreshold);
  threshold->setFocus();
  QTest::keyClick(threshold, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(threshold, QStringLiteral("16"));
  QTest::keyClick(threshold, Qt::Key_Enter);
  // The dashes moved to 16 minutes: over the empty 6th, and nowhere else up its column.
  const QImage shot = view->grab().toImage();
  const auto frame = geometry();
  const QColor dash = history_window::ProgrammeColour(history::Programme::SleepInduction).darker(140);
  const double expectedY = frame.plot.bottom() - 16 / frame.yTop * frame.plot.height();
  int dashed = 0;
  for (int x = static_cast<int>(BarX(frame, 5, history::Programme::SleepInduction));
       x < static_cast<int>(BarX(frame, 5, history::Programme::LightTherapy)); ++x) {
    for (int y = static_cast<int>(frame.plot.top()); y < static_cast<int>(frame.plot.bottom()); ++y) {
      if (!Tinted(shot.pixel(x, y), dash)) continue;
      EXPECT_NEAR(y, expectedY, 1.5);
      ++dashed;
    }
  }
  EXPECT_GT(dashed, 0);

  // The last 365 days: a bar a week, its tooltip the week's mean.
  ChooseWithKeys(names::kRange, Qt::Key_Up, 3);  // from "From – to", past "Current loan" and "All"
  const auto& data = view->chart().data();
  ASSERT_EQ(data.span, history_window::ColumnSpan::Week);
  long week = -1;
  for (std::size_t i = 0; i < data.columns.size(); ++i) {
    if (data.columns[i].first == history::CalendarDate{2024, 2, 26}) week = static_cast<long>(i);
  }
  ASSERT_GE(week, 0);
  EXPECT_EQ(tipAt(inColumn(week)),
            "2024-02-26 to 2024-03-03, mean per day\n"
            "Sleep induction: 2 min, used on 1 of 7 days\n"
            "Light therapy: 6 min, used on 2 of 7 days");
  EXPECT_EQ(view->hovered(), week);
}

TEST_F(HistoryWindowTest, ChoosingTheOtherDeviceAndTheLastSevenDays) {
  FillTwoDevices();
  Open();
  ChooseWithKeys(names::kRange, Qt::Key_Home);  // "Last 7 days": 4 to 10 March
  EXPECT_EQ(Cell(StatisticsRow::DaysWithUse, 0), "2 of 7");
  EXPECT_EQ(Cell(StatisticsRow::Sessions, 0), "2");

  ChooseWithKeys(names::kDevice, Qt::Key_Down);
  ASSERT_EQ(CurrentDevice(Find<QComboBox>(names::kDevice)), QString(kDeviceB));
  EXPECT_EQ(Find<QLineEdit>(names::kPatientLabel)->text(), QString());
  EXPECT_EQ(Cell(StatisticsRow::DaysWithUse, 0), "1 of 7");
  EXPECT_EQ(Cell(StatisticsRow::FirstUse, 0), "2024-03-05 22:00");
  EXPECT_EQ(Cell(StatisticsRow::Sessions, 1), "0");
  EXPECT_EQ(Cell(StatisticsRow::InvalidLeftOut, 0), "0");
}

TEST_F(HistoryWindowTest, DeviceGivenByTheOpenerIsChosenFirst) {
  FillTwoDevices();
  Open(kDeviceB);
  EXPECT_EQ(CurrentDevice(Find<QComboBox>(names::kDevice)), QString(kDeviceB));
}

TEST_F(HistoryWindowTest, SessionTableShowsFullYearsMarksInvalidRecordsAndSorts) {
  FillTwoDevices();
  Open();
  ChooseMarch();
  auto* table = Find<QTableView>(names::kSessions);
  using Column = history_window::SessionColumn;
  ASSERT_EQ(table->model()->rowCount(), 7);  // six in March, the invalid one; not December
  const QRegularExpression fullDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
  int invalid = 0;
  for (int row = 0; row < 7; ++row) {
    EXPECT_TRUE(fullDate.match(SessionCell(row, Column::Date)).hasMatch())
        << SessionCell(row, Column::Date).toStdString();
    if (SessionCell(row, Column::Status).contains("invalid")) {
      ++invalid;
      EXPECT_EQ(SessionCell(row, Column::Date), "2024-13-05");
      EXPECT_EQ(SessionCell(row, Column::Status), "list 1, entry 6 — invalid date or time");
    }
  }
  EXPECT_EQ(invalid, 1);
  EXPECT_EQ(SessionCell(0, Column::Date), "2024-03-01");
  EXPECT_EQ(SessionCell(0, Column::Time), "22:10");
  EXPECT_EQ(SessionCell(0, Column::Status), "list 1, entry 1");

  // A click on the duration's title sorts by the seconds, not the text ("5 min" after "30 min").
  QHeaderView* header = table->horizontalHeader();
  const int x = header->sectionViewportPosition(static_cast<int>(Column::Duration)) + 5;
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
  const Qt::SortOrder first = header->sortIndicatorOrder();
  const QString shortest = first == Qt::AscendingOrder ? "5 min" : "30 min";
  EXPECT_EQ(SessionCell(0, Column::Duration), shortest);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
  EXPECT_EQ(SessionCell(0, Column::Duration), first == Qt::AscendingOrder ? "30 min" : "5 min");
}

TEST_F(HistoryWindowTest, EditedPatientLabelIsKeptInTheArchive) {
  FillTwoDevices();
  Open();
  auto* label = Find<QLineEdit>(names::kPatientLabel);
  label->setFocus();
  QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(label, QStringLiteral("Room 12, Mme Dupr"));
  // keyClicks takes ASCII only; the accent comes as a key press with its text.
  QTest::sendKeyEvent(QTest::Click, label, Qt::Key_unknown, QStringLiteral("é"), Qt::NoModifier);
  QTest::keyClick(label, Qt::Key_Return);
  window_.reset();

  archive::MeasurementArchive archive;
  ASSERT_TRUE(archive.Open(ArchivePath(), archive::OpenMode::ReadOnly).ok());
  EXPECT_EQ(archive.PatientLabels()[kDeviceA], "Room 12, Mme Dupré");
  EXPECT_EQ(archive.PatientLabels()[kDeviceB], "");
}

// Opened over the modal patient dialog, the window is that dialog's child:
// keys it does not use must not reach the dialog, whose Escape and Return
// would close it and the history with it.
TEST_F(HistoryWindowTest, KeysInTheWindowNeverReachTheDialogThatOwnsIt) {
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << static_cast<int>(key));
    QDialog owner;
    owner.setModal(true);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QPointer<HistoryWindow> history =
        history_window::OpenHistoryWindow(QString::fromStdString(ArchivePath()), std::nullopt, &owner);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(history.data()));
    history->activateWindow();
    QTest::keyClick(history.data(), key);
    EXPECT_TRUE(owner.isVisible());
    EXPECT_EQ(owner.result(), 0);
    // Escape closes the history window alone, as it closes a dialog.
    if (key == Qt::Key_Escape) {
      EXPECT_TRUE(history.isNull() || !history->isVisible());
    } else {
      EXPECT_TRUE(!history.isNull() && history->isVisible());
    }
  }
}

TEST_F(HistoryWindowTest, ArchiveThatCannotBeReadIsSaidInTheWindow) {
  struct Case {
    const char* name;
    const char* content;  // none: no file at all
    const char* reasonPart;
  };
  const Case cases[] = {
      {"not a database", "this is not SQLite\n", "is not a measurement archive"},
      {"missing file", nullptr, "cannot be opened"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    QFile::remove(QString::fromStdString(ArchivePath()));
    if (one.content != nullptr) {
      QFile file(QString::fromStdString(ArchivePath()));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(one.content);
    }
    Open();
    auto* message = Find<QLabel>(names::kMessage);
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().contains(QString::fromLatin1(one.reasonPart)))
        << message->text().toStdString();
    EXPECT_EQ(Find<QComboBox>(names::kDevice)->count(), 0);
    EXPECT_EQ(Find<QTableView>(names::kSessions)->model()->rowCount(), 0);
    window_.reset();
    EXPECT_EQ(QFile::exists(QString::fromStdString(ArchivePath())), one.content != nullptr);
  }
}

}  // namespace
}  // namespace ombrel::tests
