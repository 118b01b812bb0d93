// SPDX-License-Identifier: GPL-3.0-or-later
// Where the printed report puts things, read back with poppler's
// `pdftotext -bbox`: nothing drawn past a page's edge on any paper (a chart
// that does not fit goes to the next page), the statistics block holds its
// nine rows, as the window's table does; and a report that cannot be
// written says why and leaves no file.
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "archive_fixture.h"
#include "history/day_split.h"
#include "history_window/history_export_file.h"
#include "history_window/history_window.h"
#include "history_window/report_painter.h"
#include "support/file_system_faults.h"

namespace ombrel::tests {
namespace {

using history_window::HistoryReport;

const QDateTime kReportMadeAt(QDate(2024, 3, 10), QTime(14, 5));

// The row titles of the statistics, top to bottom, with the default threshold.
const QStringList kStatisticsTitles = {
    "Days with use",      "Days at or above the threshold",
    "Sessions",           "Mean minutes per day used",
    "Median minutes per day used", "Longest stretch without use (days)",
    "First use",          "Last use",
    "Invalid records left out"};

struct Word {
  int page = 0;
  QRectF box;
  QString text;
};

struct LaidOutPdf {
  std::vector<QSizeF> pages;
  std::vector<Word> words;

  // The first word that reads `text`, on any page.
  std::optional<Word> Find(const QString& text) const {
    for (const Word& word : words) {
      if (word.text == text) return word;
    }
    return std::nullopt;
  }
};

class HistoryReportLayoutTest : public ArchiveFixture {
 protected:
  void SetUp() override {
    ArchiveFixture::SetUp();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
      GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
  }

  QString PdfPath() const { return QString::fromStdString(scratch_.Path("report.pdf")); }

  HistoryReport MarchReport() {
    QString error;
    auto report = history_window::ReportFromArchive(
        ArchivePath(), std::string(kDeviceA), history::DateRange{{2024, 3, 1}, {2024, 3, 10}},
        kToday, history::kDefaultDaySplitMinute, error);
    EXPECT_TRUE(report.has_value()) << error.toStdString();
    return report.value_or(HistoryReport{});
  }

  // Paints the report on paper of `size` and `orientation` with 15 mm margins.
  void PaintOn(const HistoryReport& report, QPageSize::PageSizeId size,
               QPageLayout::Orientation orientation) {
    QPdfWriter writer(PdfPath());
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(size), orientation, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
    ASSERT_TRUE(history_window::PaintHistoryReport(writer, report, kReportMadeAt));
  }

  LaidOutPdf Read() {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {"-bbox", PdfPath(), "-"});
    EXPECT_TRUE(process.waitForFinished(30000));
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    LaidOutPdf pdf;
    static const QRegularExpression page(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    qsizetype at = 0;
    while (true) {
      const auto nextPage = page.match(html, at);
      const auto nextWord = word.match(html, at);
      if (!nextPage.hasMatch() && !nextWord.hasMatch()) break;
      if (nextPage.hasMatch() &&
          (!nextWord.hasMatch() || nextPage.capturedStart() < nextWord.capturedStart())) {
        pdf.pages.emplace_back(nextPage.captured(1).toDouble(), nextPage.captured(2).toDouble());
        at = nextPage.capturedEnd();
        continue;
      }
      pdf.words.push_back({static_cast<int>(pdf.pages.size()) - 1,
                           QRectF(QPointF(nextWord.captured(1).toDouble(), nextWord.captured(2).toDouble()),
                                  QPointF(nextWord.captured(3).toDouble(), nextWord.captured(4).toDouble())),
                           nextWord.captured(5)});
      at = nextWord.capturedEnd();
    }
    return pdf;
  }
};

// On paper too short for heading, statistics and both charts on one page,
// a chart moves whole to the next page: every word lies within the margins
// of its page, both charts are there, and the sessions follow.
TEST_F(HistoryReportLayoutTest, ChartsThatDoNotFitStartANewPageOnAnyPaper) {
  FillTwoDevices();
  const HistoryReport report = MarchReport();
  struct Paper {
    const char* name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
  };
  const Paper papers[] = {{"A4 portrait", QPageSize::A4, QPageLayout::Portrait},
                          {"A5 landscape", QPageSize::A5, QPageLayout::Landscape},
                          {"A6 landscape", QPageSize::A6, QPageLayout::Landscape}};
  for (const Paper& paper : papers) {
    SCOPED_TRACE(paper.name);
    PaintOn(report, paper.size, paper.orientation);
    const LaidOutPdf pdf = Read();
    ASSERT_FALSE(pdf.pages.empty());
    constexpr qreal kMarginPoints = 15 / 25.4 * 72;
    constexpr qreal kSlack = 2;  // a glyph's box may poke out by a point or two
    for (const Word& word : pdf.words) {
      const QSizeF page = pdf.pages[static_cast<std::size_t>(word.page)];
      const QRectF printable(kMarginPoints - kSlack, kMarginPoints - kSlack,
                             page.width() - 2 * (kMarginPoints - kSlack),
                             page.height() - 2 * (kMarginPoints - kSlack));
      EXPECT_TRUE(printable.contains(word.box))
          << word.text.toStdString() << " on page " << word.page + 1 << " at x " << word.box.left() << " to " << word.box.right() << ", y " << word.box.top()
          << " to " << word.box.bottom() << " of " << page.height();
    }
    const auto minutesTitle = pdf.Find(QStringLiteral("Minutes"));
    const auto startTitle = pdf.Find(QStringLiteral("Start"));
    ASSERT_TRUE(minutesTitle && startTitle);
    const auto sessions = pdf.Find(QStringLiteral("Sessions"));
    ASSERT_TRUE(sessions);
    const auto last = std::max_element(pdf.words.begin(), pdf.words.end(), [](const Word& a, const Word& b) {
      return a.page < b.page;
    });
    EXPECT_GT(last->page, minutesTitle->page) << "the session list starts on a page of its own";
  }
}

// The statistics block prints the nine rows, each once, in order, with both
// programmes' figures beside each title.
TEST_F(HistoryReportLayoutTest, StatisticsBlockHoldsTheNineRowsInOrder) {
  FillTwoDevices();
  QString error;
  ASSERT_TRUE(history_window::WriteHistoryPdf(PdfPath(), MarchReport(), kReportMadeAt, error))
      << error.toStdString();
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {"-layout", "-l", "1", PdfPath(), "-"});
  ASSERT_TRUE(process.waitForFinished(30000));
  const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
  // One block per programme: its heading, the periods' titles, a rule, the rows.
  const auto header = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
    return line.trimmed().startsWith(QStringLiteral("Sleep induction (threshold"));
  });
  ASSERT_NE(header, lines.end());
  auto first = header + 2;  // past the periods' titles; the rule leaves a blank line
  while (first != lines.end() && first->trimmed().isEmpty()) ++first;
  QStringList titles;
  for (auto line = first; line != lines.end() && !line->trimmed().isEmpty(); ++line) {
    // A title, then a cell for each period, apart by runs of blanks.
    const QStringList cells = line->trimmed().split(QRegularExpression(QStringLiteral("\\s{2,}")));
    EXPECT_GT(cells.size(), 1) << line->toStdString();
    titles << cells.front();
  }
  EXPECT_EQ(titles, kStatisticsTitles);
}

// A report that cannot be written: the reason names the file and the
// system's words, and no file (not even an empty one) is left.
TEST_F(HistoryReportLayoutTest, AReportThatCannotBeWrittenSaysWhyAndLeavesNoFile) {
  FillTwoDevices();
  const std::string folder = scratch_.Path("kept");
  std::filesystem::create_directory(folder);
  ReadOnlyPath readOnly(folder);
  struct Case {
    std::string path;
    std::vector<const char*> reasons;  // one of them
  };
  std::vector<Case> cases = {
      {scratch_.Path("missing/report.pdf"), {"No such file or directory"}},
      {scratch_.Path(""), {"Is a directory"}},
  };
  if (readOnly.refusesWrites()) {
    cases.push_back({folder + "/report.pdf", {"Permission denied", "Operation not permitted"}});
  }
  for (const Case& one : cases) {
    SCOPED_TRACE(one.path);
    const QString path = QString::fromStdString(one.path);
    QString error;
    EXPECT_FALSE(history_window::WriteHistoryPdf(path, MarchReport(), kReportMadeAt, error));
    EXPECT_TRUE(error.startsWith("Cannot write " + path + ": ")) << error.toStdString();
    bool named = false;
    for (const char* reason : one.reasons) named = named || error.endsWith(QString::fromLatin1(reason));
    EXPECT_TRUE(named) << error.toStdString();
    EXPECT_FALSE(QFileInfo(path).isFile());
  }
}

// The window's statistics table: the nine rows, titled in order, each with
// both programmes' figures.
TEST_F(ArchiveFixture, WindowStatisticsTableHoldsTheNineRowsInOrder) {
  FillTwoDevices();
  history_window::HistoryWindow window({QString::fromStdString(ArchivePath()), std::nullopt,
                                        std::nullopt, [] { return kToday; }});
  auto* table =
      window.findChild<QTableWidget*>(QString::fromLatin1(history_window::names::kStatistics));
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), kStatisticsTitles.size());
  // Each programme's periods side by side: the range and the last 7 to 365 days.
  ASSERT_EQ(table->columnCount(), 2 * 5);
  for (int row = 0; row < table->rowCount(); ++row) {
    SCOPED_TRACE(row);
    ASSERT_NE(table->verticalHeaderItem(row), nullptr);
    EXPECT_EQ(table->verticalHeaderItem(row)->text(), kStatisticsTitles[row]);
    for (int column = 0; column < table->columnCount(); ++column) {
      ASSERT_NE(table->item(row, column), nullptr);
      EXPECT_FALSE(table->item(row, column)->text().isEmpty());
    }
  }
}

}  // namespace
}  // namespace ombrel::tests
