// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report `ombrel --export-history=OUT.pdf` writes speaks the
// user's locale: under it_IT its text, as pdftotext reads it, is Italian and
// holds no word of the same report written under the C locale.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/process/ombrel_process.h"
#include "archive/measurement_archive.h"
#include "support/scratch_directory.h"

namespace ombrel::app {
namespace {

using history::Programme;

// Names and units the same in every language (the label, minutes), and the
// Italian words English spells alike.
const std::set<std::string> kSameInEveryLanguage{"ombrel", "min", "dupont"};
// Entries must be lowercase and at least three characters long, because Words lowercases ASCII
// letters and drops shorter runs. Unlike kSameInEveryLanguage, these words are only excused when
// they turn up in both reports; they still count among the English words.
const std::set<std::string> kItalianAsEnglish{"per"};

// SetUp fills one archive in the scratch folder, and each ReportText call then runs ombrel against
// that same archive under a different locale.
class HistoryReportLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // std::system returns nonzero when the command is missing or fails. GTEST_SKIP in SetUp then
    // skips the test body, so a machine without pdftotext reports a skip instead of a failure.
    if (std::system("pdftotext -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext";
    ASSERT_TRUE(scratch_.made());
    archive::MeasurementArchive archive;
    ASSERT_TRUE(archive.Open(ArchivePath(), archive::OpenMode::ReadWrite).ok());
    // Both programmes are stored so that the report holds both programme names the test looks for
    // in Italian.
    ASSERT_TRUE(archive
                    .Store({"SN-0001", Programme::SleepInduction, 0,
                            {{2250, 317, 6, 1800}, {2210, 317, 7, 1200}, {2275, 1317, 6, 60}},
                            "2026-12-15T10:00:00Z"})
                    .result.ok());
    ASSERT_TRUE(archive
                    .Store({"SN-0001", Programme::LightTherapy, 0, {{730, 317, 7, 900}},
                            "2026-12-15T10:00:00Z"})
                    .result.ok());
    // This label is why "dupont" is listed as the same in every language: Words lowercases it, and
    // a name is not translated.
    ASSERT_TRUE(archive.SetPatientLabel("SN-0001", "Dupont").ok());
  }

  std::string ArchivePath() const { return scratch_.Path("archive.sqlite"); }

  // The report's text under `locale`, as pdftotext extracts it.
  std::string ReportText(const std::string& locale) {
    // The file names come from the locale so the two runs do not overwrite each other, e.g.
    // "C.UTF-8.pdf" and "it_IT.UTF-8.pdf".
    const std::string pdf = scratch_.Path(locale + ".pdf");
    const std::string text = scratch_.Path(locale + ".txt");
    // LC_ALL overrides every locale category. The empty values remove DISPLAY and QT_QPA_PLATFORM,
    // including the offscreen default OmbrelProcess would set, so the export must work without any
    // display.
    OmbrelProcess ombrel({"--archive=" + ArchivePath(), "--export-history=" + pdf},
                         {{"LC_ALL", locale}, {"DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}});
    EXPECT_EQ(ombrel.WaitForExit(), 0) << ombrel.Stderr();
    // With -enc UTF-8, Italian accented letters come out as bytes of 0x80 and above, which the
    // word pattern keeps inside words.
    EXPECT_EQ(std::system(("pdftotext -enc UTF-8 '" + pdf + "' '" + text + "'").c_str()), 0);
    std::ifstream file(text);
    std::ostringstream read;
    read << file.rdbuf();
    return read.str();
  }

  static std::set<std::string> Words(const std::string& text) {
    // A word is a run of three or more ASCII letters or high bytes; digits and punctuation split
    // runs. "Terapia della luce" gives terapia, della and luce, and "min" just qualifies, which is
    // why it is listed as language-neutral.
    static const std::regex word("[A-Za-z\\x80-\\xff]{3,}");
    std::set<std::string> words;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator();
         ++it) {
      std::string found = it->str();
      // Only ASCII letters are lowercased; multibyte letters are compared as they stand.
      for (char& c : found) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
      if (!kSameInEveryLanguage.contains(found)) words.insert(found);
    }
    return words;
  }

  tests::ScratchDirectory scratch_{"ombrel-report-language"};
};

TEST_F(HistoryReportLanguageTest, TheReportUnderItalianIsItalianThrough) {
  const std::string english = ReportText("C.UTF-8");
  const std::string italian = ReportText("it_IT.UTF-8");
  // This guards that the C locale really produced English; otherwise an empty overlap would prove
  // nothing.
  ASSERT_NE(english.find("Sleep induction"), std::string::npos) << english;
  for (const char* expected : {"Induzione del sonno", "Terapia della luce"}) {
    EXPECT_NE(italian.find(expected), std::string::npos) << expected << "\n" << italian;
  }
  const std::set<std::string> englishWords = Words(english);
  // More than 15 distinct words are required, so a failed or near-empty extraction cannot pass by
  // sharing nothing.
  ASSERT_GT(englishWords.size(), 15u) << english;
  std::string left;
  for (const std::string& word : Words(italian)) {
    // The set is sorted, so any leftover English words are listed alphabetically in the failure
    // message.
    if (englishWords.contains(word) && !kItalianAsEnglish.contains(word)) left += word + " ";
  }
  EXPECT_EQ(left, "") << italian;
}

}  // namespace
}  // namespace ombrel::app
