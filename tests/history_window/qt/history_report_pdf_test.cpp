// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF report read back with poppler's pdftotext and pdfinfo.
#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "archive_fixture.h"
#include "history_window/history_export_file.h"
#include "history_window/history_texts.h"
#include "history_window/history_window.h"
#include "history_window/report_painter.h"

namespace ombrel::tests {
namespace {

using history_window::HistoryReport;

const QDateTime kMadeAt(QDate(2024, 3, 10), QTime(14, 5));

class HistoryReportPdfTest : public ArchiveFixture {
 protected:
  void SetUp() override {
    ArchiveFixture::SetUp();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
      GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
  }

  QString PdfPath() const { return QString::fromStdString(scratch_.Path("report.pdf")); }

  HistoryReport Report(const std::optional<std::string>& device,
                       const std::optional<history::DateRange>& range) {
    QString error;
    auto report = history_window::ReportFromArchive(ArchivePath(), device, range, kToday, error);
    EXPECT_TRUE(report.has_value()) << error.toStdString();
    return report.value_or(HistoryReport{});
  }

  // The PDF's text, laid out as on the page so a row stays on one line.
  static QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput());
  }
  QString Text() { return Run("pdftotext", {"-layout", PdfPath(), "-"}); }
  int Pages() {
    const auto match = QRegularExpression("Pages:\\s+(\\d+)").match(Run("pdfinfo", {PdfPath()}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
  }

  void Write(const HistoryReport& report) {
    QString error;
    ASSERT_TRUE(history_window::WriteHistoryPdf(PdfPath(), report, kMadeAt, error))
        << error.toStdString();
  }
};

// A row of the session list as pdftotext lays it out: cells apart by blanks.
QRegularExpression SessionRow(const QString& programme, const QString& date, const QString& time,
                              const QString& duration) {
  return QRegularExpression(QStringLiteral("%1\\s+%2\\s+%3\\s+%4")
                                .arg(QRegularExpression::escape(programme), date, time, duration));
}

TEST_F(HistoryReportPdfTest, FirstPageHoldsTheHeadingAndStatisticsAndEverySessionFollows) {
  FillTwoDevices();
  Write(Report(std::string(kDeviceA), history::DateRange{{2024, 3, 1}, {2024, 3, 10}}));
  const QString text = Text();
  for (const char* expected :
       {kLabelA, kDeviceA, "2024-03-01 to 2024-03-10 (10 days)", "2024-03-10 14:05",
        "1 invalid records left out", "Minutes of use per day", "Start time of each use"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
  for (const char* row : {"Days with use\\s+3 of 10\\s+2 of 10", "Sessions\\s+4\\s+2",
                          "Mean minutes per day used\\s+14.3\\s+22.5",
                          "Longest stretch without use \\(days\\)\\s+4\\s+7",
                          "First use\\s+2024-03-01 22:10\\s+2024-03-02 07:00"}) {
    EXPECT_TRUE(QRegularExpression(QString::fromLatin1(row)).match(text).hasMatch()) << row;
  }
  const QString sleep = QStringLiteral("Sleep induction");
  const QString light = QStringLiteral("Light therapy");
  for (const auto& row : {SessionRow(sleep, "2024-03-01", "22:10", "10:00"),
                          SessionRow(sleep, "2024-03-01", "23:00", "5:00"),
                          SessionRow(sleep, "2024-03-04", "21:45", "8:00"),
                          SessionRow(sleep, "2024-03-09", "22:30", "20:00"),
                          SessionRow(sleep, "2024-13-05", "22:15", "11:40"),
                          SessionRow(light, "2024-03-02", "07:00", "30:00"),
                          SessionRow(light, "2024-03-03", "07:15", "15:00")}) {
    EXPECT_TRUE(row.match(text).hasMatch()) << row.pattern().toStdString();
  }
  EXPECT_FALSE(text.contains("2023-12-31"));  // outside the range
  // The sessions start on a page of their own.
  EXPECT_EQ(Pages(), 2);
  const QStringList pages = text.split(QLatin1Char('\f'));
  ASSERT_GE(pages.size(), 2);
  EXPECT_FALSE(SessionRow(sleep, "2024-03-04", "21:45", "8:00").match(pages[0]).hasMatch());
  // The charts on the first page: their axes, ticks and legends are text.
  for (const char* expected : {"Minutes per day", "Hour of day", "Threshold: 10 min", "2024-03-09",
                               "20:00", "Day", "Sleep induction", "Light therapy"}) {
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8(expected))) << expected;
  }
  EXPECT_TRUE(pages[1].contains("Sessions (7)"));
}

TEST_F(HistoryReportPdfTest, LongSessionListRunsOverSeveralPagesWithNothingLost) {
  // 150 uses, one a day from 1 January 2024, each at its own minute.
  std::vector<device::MeasurementRecord> records;
  for (int i = 0; i < 150; ++i) {
    const auto date = history::AddDays({2024, 1, 1}, i);
    records.push_back(Use(20 + i / 60, i % 60, date.day, date.month, 24, 60 + i));
  }
  Store(kDeviceB, history::Programme::LightTherapy, records);
  Write(Report(std::nullopt, std::nullopt));  // the only device, every use
  const QString text = Text();
  EXPECT_GE(Pages(), 4);
  for (int i = 0; i < 150; ++i) {
    const auto date = history::AddDays({2024, 1, 1}, i);
    const QString time = QStringLiteral("%1:%2").arg(20 + i / 60).arg(i % 60, 2, 10, QLatin1Char('0'));
    const QString duration = QStringLiteral("%1:%2").arg((60 + i) / 60).arg((60 + i) % 60, 2, 10, QLatin1Char('0'));
    EXPECT_TRUE(SessionRow("Light therapy", QString::fromStdString(history::FormatIsoDate(date)),
                           time, duration)
                    .match(text)
                    .hasMatch())
        << i;
  }
  // Every page of the list repeats the column titles.
  EXPECT_EQ(text.count(QRegularExpression("Programme\\s+Date\\s+Start\\s+Duration")), Pages() - 1);
}

TEST_F(HistoryReportPdfTest, ArchiveGivesAReasonWhenNoReportCanBeMade) {
  FillTwoDevices();
  QString error;
  EXPECT_FALSE(history_window::ReportFromArchive(ArchivePath(), std::nullopt, std::nullopt, kToday,
                                                 error));
  EXPECT_TRUE(error.contains("several devices") && error.contains(kDeviceA) &&
              error.contains(kDeviceB))
      << error.toStdString();
  EXPECT_FALSE(history_window::ReportFromArchive(ArchivePath(), std::string("SER-Z"), std::nullopt,
                                                 kToday, error));
  EXPECT_TRUE(error.contains("no device SER-Z")) << error.toStdString();
  EXPECT_FALSE(history_window::ReportFromArchive(scratch_.Path("none.sqlite"), std::nullopt,
                                                 std::nullopt, kToday, error));
  EXPECT_TRUE(error.contains("cannot be opened")) << error.toStdString();
}

}  // namespace
}  // namespace ombrel::tests
