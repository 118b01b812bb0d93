// SPDX-License-Identifier: GPL-3.0-or-later
// Dates and times in the history window and the PDF report as the installed
// locale writes them, and the report's statistics titles whole in every
// language; the report is read back with poppler's pdftotext.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <map>
#include <tuple>
#include <memory>

#include <gtest/gtest.h>

#include "archive_fixture.h"
#include "history_window/chart_view.h"
#include "history_window/history_export_file.h"
#include "history_window/history_texts.h"
#include "history_window/history_window.h"
#include "history_window/report_painter.h"
#include "translations/tool_translations.h"
#include "translations/user_language.h"

namespace ombrel::tests {
namespace {

using history_window::HistoryTexts;
using history_window::SessionColumn;
using history_window::StatisticsRow;
namespace names = history_window::names;

// A fixed time for the report's "made at" stamp, so each DateCase's madeAt text, for example
// "10.03.2024 14:05", can match exactly.
const QDateTime kLocaleReportMadeAt(QDate(2024, 3, 10), QTime(14, 5));
// The fixture's one record of month 13: its raw numbers are all there is to show.
const QString kImpossibleDate = QStringLiteral("2024-13-05");

// With -layout and "-" as the output, pdftotext writes the page text to stdout, keeping table
// columns apart with runs of spaces. If it does not finish within 30 seconds, the EXPECT records a
// failure and whatever output there is gets returned.
QString LocaleReportText(const QString& path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  EXPECT_TRUE(process.waitForFinished(30000));
  return QString::fromUtf8(process.readAllStandardOutput());
}

// ISO dates left in `text`, but for the impossible record's.
QStringList IsoDatesLeftIn(const QString& text) {
  // The \b bounds match only standalone yyyy-mm-dd strings. The static regex is compiled once for
  // every call.
  static const QRegularExpression iso(QStringLiteral("\\b\\d{4}-\\d{2}-\\d{2}\\b"));
  QStringList found;
  for (auto match = iso.globalMatch(text); match.hasNext();) {
    const QString date = match.next().captured();
    // The month-13 record is no real date, so it stays in raw ISO form in every locale and must
    // not count against the test.
    if (date != kImpossibleDate) found << date;
  }
  return found;
}

class LocaleReportFixture : public ArchiveFixture {
 protected:
  void SetUp() override {
    ArchiveFixture::SetUp();
    // Skipping here also skips FillTwoDevices and the test body, so machines without poppler
    // report a skip rather than a failure.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
      GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    FillTwoDevices();
  }
  // Puts English back so later tests in the same process do not inherit the language this test
  // installed.
  void TearDown() override { translations::InstallToolTranslations(translations::kEnglish); }

  // Device A's report over 1 to 10 March, as pdftotext lays it out.
  QString ReportText() {
    QString error;
    // Device A over 1 to 10 March with days split at midnight. On failure the error text explains
    // why.
    const auto report = history_window::ReportFromArchive(
        ArchivePath(), std::string(kDeviceA), history::DateRange{{2024, 3, 1}, {2024, 3, 10}},
        kToday, history::kMidnightSplit, error);
    EXPECT_TRUE(report.has_value()) << error.toStdString();
    // Returning empty makes the callers' contains checks fail instead of going on without a
    // report.
    if (!report) return {};
    const QString path = QString::fromStdString(scratch_.Path("report.pdf"));
    EXPECT_TRUE(history_window::WriteHistoryPdf(path, *report, kLocaleReportMadeAt, error))
        << error.toStdString();
    return LocaleReportText(path);
  }
};

// Each field is the exact text a locale is expected to produce for a fixed fixture value.
struct DateCase {
  int language;
  const char* firstDay;       // 1 March 2024, as the date edits and the range show it
  const char* lastDay;        // 10 March 2024
  const char* lightStart;     // light therapy's first use, 2 March at 07:00: date, time
  const char* lightTime;
  const char* lastSleepUse;   // the statistics' last use of sleep induction
  const char* madeAt;         // when the report was made
};

class HistoryLocaleDatesTest : public LocaleReportFixture,
                               public ::testing::WithParamInterface<DateCase> {};

TEST_P(HistoryLocaleDatesTest, WindowAndReportWriteDatesAsTheLocaleDoes) {
  const DateCase& c = GetParam();
  // The language must be installed before the window is built so its widgets format dates in that
  // locale.
  ASSERT_TRUE(translations::InstallToolTranslations(c.language));
  // The setting is written before the window reads it, so every column is one calendar day.
  history_window::HistorySettings().setValue("daySplit", "00:00");
  history_window::HistoryWindow window({QString::fromStdString(ArchivePath()), std::string(kDeviceA),
                                        std::nullopt, [] { return kToday; }});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // A custom range: 1 to 10 March.
  auto* range = window.findChild<QComboBox*>(names::kRange);
  ASSERT_NE(range, nullptr);
  range->setFocus();
  // End moves the combo to its last entry, which the test relies on being the custom range.
  QTest::keyClick(range, Qt::Key_End);
  for (const auto& [name, day, shownDay] : {std::tuple{names::kFrom, 1, c.firstDay},
                                            std::tuple{names::kTo, 10, c.lastDay}}) {
    auto* edit = window.findChild<QDateEdit*>(name);
    ASSERT_NE(edit, nullptr);
    edit->setDate(QDate(2024, 3, day));
    EXPECT_EQ(edit->text(), QString::fromUtf8(shownDay));
  }
  // The range label must show both ends in the same locale form as the date edits.
  const QString rangeText = window.findChild<QLabel*>(names::kRangeText)->text();
  EXPECT_TRUE(rangeText.contains(QString::fromUtf8(c.firstDay)) &&
              rangeText.contains(QString::fromUtf8(c.lastDay)))
      << rangeText.toStdString();

  // Every text the window shows is gathered here so that one final check can find any ISO date
  // left.
  QStringList shown{rangeText};
  const auto* statistics = window.findChild<QTableWidget*>(names::kStatistics);
  ASSERT_NE(statistics, nullptr);
  // Column 0 holds sleep induction. Its last use in the range is 9 March at 22:30, because the 31
  // December and month-13 records fall outside it.
  EXPECT_EQ(statistics->item(static_cast<int>(StatisticsRow::LastUse), 0)->text(),
            QString::fromUtf8(c.lastSleepUse));
  for (int row = 0; row < statistics->rowCount(); ++row) {
    for (int column = 0; column < statistics->columnCount(); ++column) {
      if (const auto* item = statistics->item(row, column)) shown << item->text();
    }
  }
  const auto* sessions = window.findChild<QTableView*>(names::kSessions)->model();
  bool lightStartShown = false;
  // Light therapy's first use in the range, 2 March at 07:00, must appear in the sessions table as
  // that locale's date and time.
  for (int row = 0; row < sessions->rowCount(); ++row) {
    const QString date = sessions->index(row, static_cast<int>(SessionColumn::Date)).data().toString();
    const QString time = sessions->index(row, static_cast<int>(SessionColumn::Time)).data().toString();
    lightStartShown |= date == QString::fromUtf8(c.lightStart) && time == QString::fromUtf8(c.lightTime);
    shown << date << time;
  }
  EXPECT_TRUE(lightStartShown) << c.lightStart << " " << c.lightTime;
  const auto& chart = window.findChild<history_window::ChartView*>(names::kMinutesChart)->chart();
  const QString firstColumn = chart.ToolTip(0);
  EXPECT_TRUE(firstColumn.startsWith(QString::fromUtf8(c.firstDay))) << firstColumn.toStdString();
  shown << firstColumn;
  // Apart from the impossible record, no date may keep the ISO form anywhere in the window.
  EXPECT_EQ(IsoDatesLeftIn(shown.join(QLatin1Char('\n'))), QStringList()) << shown.join('\n').toStdString();

  const QString report = ReportText();
  for (const char* expected : {c.firstDay, c.lastDay, c.madeAt}) {
    EXPECT_TRUE(report.contains(QString::fromUtf8(expected))) << expected;
  }
  // The two values sit in neighbouring report columns, so only whitespace may come between them.
  // Escaping is needed because locale dates contain dots.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("%1\\s+%2")
                                     .arg(QRegularExpression::escape(QString::fromUtf8(c.lightStart)),
                                          QRegularExpression::escape(QString::fromUtf8(c.lightTime))))
                  .match(report)
                  .hasMatch());
  EXPECT_EQ(IsoDatesLeftIn(report), QStringList());
}

// Each instance is named by its language code, such as the German case.
INSTANTIATE_TEST_SUITE_P(
    ThreeLocales, HistoryLocaleDatesTest,
    ::testing::Values(
        DateCase{translations::kGerman, "01.03.2024", "10.03.2024", "02.03.2024", "07:00",
                 "09.03.2024 22:30", "10.03.2024 14:05"},
        DateCase{translations::kHungarian, "2024. 03. 01.", "2024. 03. 10.", "2024. 03. 02.", "7:00",
                 "2024. 03. 09. 22:30", "2024. 03. 10. 14:05"},
        DateCase{translations::kEnglish, "3/1/2024", "3/10/2024", "3/2/2024", "7:00 AM",
                 "3/9/2024 10:30 PM", "3/10/2024 2:05 PM"}),
    [](const ::testing::TestParamInfo<DateCase>& row) {
      return std::string(translations::LanguageCode(row.param.language));
    });

class HistoryReportTitlesTest : public LocaleReportFixture, public ::testing::WithParamInterface<int> {};

// The titles above each statistics table: the lines between the programme's
// heading and its first row hold every word of every period title; nothing
// on the first page (heading, titles, figures) is cut with an ellipsis.
TEST_P(HistoryReportTitlesTest, StatisticsTablesAreWholeInTheReport) {
  ASSERT_TRUE(translations::InstallToolTranslations(GetParam()));
  // pdftotext ends each page with a form feed, so section 0 is the first page.
  const QString firstPage = ReportText().section(QLatin1Char('\f'), 0, 0);
  EXPECT_FALSE(firstPage.contains(QChar(0x2026))) << firstPage.toStdString();
  const QStringList lines = firstPage.split(QLatin1Char('\n'));
  std::map<QString, int> wanted;
  // Word counts, not whole titles, are compared, because a title may wrap over several lines above
  // its table. Repeated words must appear as often as all five titles use them.
  for (long lastDays : {0L, 7L, 30L, 90L, 365L}) {
    for (const QString& word : HistoryTexts::PeriodTitle(lastDays).split(QLatin1Char(' '))) ++wanted[word];
  }
  const QString firstRow = HistoryTexts::RowTitle(StatisticsRow::DaysWithUse);
  int tables = 0;
  for (int row = 0; row < lines.size(); ++row) {
    // A table starts at its "days with use" row. The lines above it, up to the programme's
    // heading, hold that table's titles.
    if (!lines[row].trimmed().startsWith(firstRow)) continue;
    ++tables;
    std::map<QString, int> found;
    for (int above = row - 1; above >= 0; --above) {
      const QString& line = lines[above];
      if (line.contains(HistoryTexts::ProgrammeTitle(history::Programme::SleepInduction)) ||
          line.contains(HistoryTexts::ProgrammeTitle(history::Programme::LightTherapy))) {
        break;
      }
      EXPECT_FALSE(line.contains(QChar(0x2026))) << line.toStdString();
      for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) ++found[word];
    }
    for (const auto& [word, count] : wanted) {
      EXPECT_GE(found[word], count) << "\"" << word.toStdString() << "\" above table " << tables;
    }
  }
  // There is one table for each of the two programmes.
  EXPECT_EQ(tables, 2);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, HistoryReportTitlesTest,
                         ::testing::Values(translations::kFrench, translations::kGerman,
                                           translations::kEnglish, translations::kItalian,
                                           translations::kSerbian, translations::kHungarian),
                         [](const ::testing::TestParamInfo<int>& row) {
                           return std::string(translations::LanguageCode(row.param));
                         });

}  // namespace
}  // namespace ombrel::tests
