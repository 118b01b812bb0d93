// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF report read back with poppler's pdftotext and pdfinfo.
#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <cmath>

#include <gtest/gtest.h>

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
    auto report = history_window::ReportFromArchive(ArchivePath(), device, range, kToday,
                                                    history::kMidnightSplit, error);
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
  const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 2);
  for (const char* expected :
       {kLabelA, kDeviceA, "2024-03-01 to 2024-03-10 (10 days), days run from 00:00 to 00:00",
        "2024-03-10 14:05", "1 invalid records left out", "Minutes of use per day",
        "Start time of each use"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
  // One table per programme: the range, then the last 7, 30, 90 and 365 days
  // ending on the last use (9 March): sleep on the 4th and 9th, light on the 3rd.
  for (const char* row :
       {"Range\\s+Last 7 days\\s+Last 30 days\\s+Last 90 days\\s+Last 365 days",
        "Days with use\\s+3 of 10\\s+2 of 7\\s+3 of 30\\s+4 of 90\\s+4 of 365",
        "Sessions\\s+4\\s+2\\s+4\\s+5\\s+5", "Days with use\\s+2 of 10\\s+1 of 7\\s+2 of 30",
        "Mean minutes per day used\\s+14.3", "Longest stretch without use \\(days\\)\\s+4",
        "First use\\s+2024-03-02 07:00"}) {
    EXPECT_TRUE(QRegularExpression(QString::fromLatin1(row)).match(text).hasMatch()) << row;
  }
  // The verdict of the clinic's rule (4 h on 70 % of 30 days within 90) on the first page.
  EXPECT_TRUE(pages[0].contains("Sleep induction: rule not met yet")) << pages[0].toStdString();
  EXPECT_TRUE(pages[0].contains("Light therapy: rule not met yet"));
  const QString sleep = QStringLiteral("Sleep induction");
  const QString light = QStringLiteral("Light therapy");
  for (const auto& row : {SessionRow(sleep, "2024-03-01", "22:10", "10 min"),
                          SessionRow(sleep, "2024-03-01", "23:00", "5 min"),
                          SessionRow(sleep, "2024-03-04", "21:45", "8 min"),
                          SessionRow(sleep, "2024-03-09", "22:30", "20 min"),
                          SessionRow(sleep, "2024-13-05", "22:15", "12 min"),
                          SessionRow(light, "2024-03-02", "07:00", "30 min"),
                          SessionRow(light, "2024-03-03", "07:15", "15 min")}) {
    EXPECT_TRUE(row.match(text).hasMatch()) << row.pattern().toStdString();
  }
  EXPECT_FALSE(SessionRow(sleep, "2023-12-31", "22:00", "10 min").match(text).hasMatch());  // outside the range
  // The sessions start on a page of their own.
  EXPECT_FALSE(SessionRow(sleep, "2024-03-04", "21:45", "8 min").match(pages[0]).hasMatch());
  EXPECT_TRUE(pages.last().contains("Sessions (7)"));
  // Every page says whose report it is, and which of how many.
  EXPECT_EQ(Pages(), pages.size());
  for (int page = 0; page < pages.size(); ++page) {
    SCOPED_TRACE(page);
    EXPECT_TRUE(pages[page].contains(
        QStringLiteral("%1 · %2 · 2024-03-01 to 2024-03-10 (10 days)").arg(kLabelA, kDeviceA)));
    EXPECT_TRUE(pages[page].contains(QStringLiteral("page %1 of %2").arg(page + 1).arg(pages.size())));
  }
  // The charts: their axes, ticks and legends are text.
  for (const char* expected : {"Minutes per day", "Hour of day", "Threshold: 10 min", "2024-03-09",
                               "20:00", "Day"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
}

// A clinic files the report: PDF/A-1b, with every font in the file.
TEST_F(HistoryReportPdfTest, ReportIsPdfAWithItsFontsEmbedded) {
  FillTwoDevices();
  Write(Report(std::string(kDeviceA), std::nullopt));
  EXPECT_TRUE(Run("pdfinfo", {PdfPath()}).contains(QRegularExpression("PDF version:\\s+1\\.4")));
  const QString metadata = Run("pdfinfo", {"-meta", PdfPath()});
  EXPECT_TRUE(metadata.contains("pdfaid:part") && metadata.contains("1")) << metadata.toStdString();
  if (QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty()) return;
  const QStringList fonts = Run("pdffonts", {PdfPath()}).split('\n', Qt::SkipEmptyParts).mid(2);
  ASSERT_FALSE(fonts.isEmpty());
  for (const QString& font : fonts) {
    // name type encoding emb sub uni object ID: "emb" is the fourth field from the end's left.
    const QStringList fields = font.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    ASSERT_GE(fields.size(), 6) << font.toStdString();
    EXPECT_EQ(fields[fields.size() - 5], "yes") << font.toStdString();
  }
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
    const QString duration = QStringLiteral("%1 min").arg(std::lround((60 + i) / 60.0));
    EXPECT_TRUE(SessionRow("Light therapy", QString::fromStdString(history::FormatIsoDate(date)),
                           time, duration)
                    .match(text)
                    .hasMatch())
        << i;
  }
  // Every page of the list repeats the column titles.
  const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  long listPages = 0;
  for (const QString& page : pages) listPages += listPages > 0 || page.contains("Sessions (150)");
  EXPECT_GE(listPages, 3);
  EXPECT_EQ(text.count(QRegularExpression("Programme\\s+Date\\s+Start\\s+Duration")), listPages);
}

TEST_F(HistoryReportPdfTest, ArchiveGivesAReasonWhenNoReportCanBeMade) {
  FillTwoDevices();
  QString error;
  EXPECT_FALSE(history_window::ReportFromArchive(ArchivePath(), std::nullopt, std::nullopt, kToday,
                                                 history::kMidnightSplit, error));
  EXPECT_TRUE(error.contains("several devices") && error.contains(kDeviceA) &&
              error.contains(kDeviceB))
      << error.toStdString();
  EXPECT_FALSE(history_window::ReportFromArchive(ArchivePath(), std::string("SER-Z"), std::nullopt,
                                                 kToday, history::kMidnightSplit, error));
  EXPECT_TRUE(error.contains("no device SER-Z")) << error.toStdString();
  EXPECT_FALSE(history_window::ReportFromArchive(scratch_.Path("none.sqlite"), std::nullopt,
                                                 std::nullopt, kToday, history::kMidnightSplit, error));
  EXPECT_TRUE(error.contains("cannot be opened")) << error.toStdString();
}

}  // namespace
}  // namespace ombrel::tests
