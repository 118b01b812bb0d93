// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's translations as ombrel installs them at start: the history
// window's texts, Qt's own texts and the locale's dates, in each language.
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QTest>
#include <string>

#include <gtest/gtest.h>

#include "history_window/chart_texts.h"
#include "history_window/history_texts.h"
#include "history_window/history_window.h"
#include "translations/tool_translations.h"
#include "translations/user_language.h"

namespace ombrel::tests {
namespace {

// The window's today, so the range list is built around a fixed date.
const history::CalendarDate kWindowDay{2024, 3, 15};

// One language's expected strings, compared as UTF-8.
struct LanguageCase {
  int language;
  const char* lightTherapy;
  const char* firstRange;
  const char* windowTitle;
  const char* yesButton;  // Qt's own text, from Qt's file (the tool's for Serbian)
  const char* date;       // 15 March 2024 in the locale's short format
  const char* weekAxis;
  const char* weekLine;  // a week's light therapy in a tooltip
};

class HistoryTranslationTest : public ::testing::TestWithParam<LanguageCase> {
 protected:
  // English is restored after every case, including one that fails partway.
  void TearDown() override { translations::InstallToolTranslations(translations::kEnglish); }
};

TEST_P(HistoryTranslationTest, WindowQtTextsAndDatesSpeakTheLanguage) {
  const LanguageCase& c = GetParam();
  ASSERT_TRUE(translations::InstallToolTranslations(c.language));
  EXPECT_EQ(history_window::HistoryTexts::ProgrammeTitle(history::Programme::LightTherapy),
            QString::fromUtf8(c.lightTherapy));
  // Qt's button texts are translated in the QPlatformTheme context, so this checks that Qt's own
  // translations were installed along with the tool's.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(c.yesButton));
  // QLocale() is the default locale, so this expects the install to switch dates to the language's
  // short format.
  EXPECT_EQ(QLocale().toString(QDate(2024, 3, 15), QLocale::ShortFormat), QString::fromUtf8(c.date));
  // The archive path does not exist; the window is still expected to build its range list and
  // title.
  history_window::HistoryWindow window(
      {QStringLiteral("/nonexistent/archive.sqlite"), std::nullopt, std::nullopt, [] { return kWindowDay; }});
  auto* range = window.findChild<QComboBox*>(history_window::names::kRange);
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->itemText(0), QString::fromUtf8(c.firstRange));
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.windowTitle));
  EXPECT_EQ(history_window::ChartTexts::ColumnAxisTitle(history_window::ColumnSpan::Week),
            QString::fromUtf8(c.weekAxis));
  // A Monday-to-Sunday week, 4 to 10 March 2024, of 7 days, with its sums left default.
  history_window::UsageColumn week{{2024, 3, 4}, {2024, 3, 10}, 7, {}};
  // 7 × 65 = 455 minutes over 7 days used, which the expected lines give as 1 h 05 min, or 65
  // minutes a day.
  week.sums[1].minutes = 7 * 65;
  week.sums[1].daysUsed = 7;
  EXPECT_EQ(history_window::ChartTexts::MinutesLine(
                history_window::HistoryTexts::ProgrammeTitle(history::Programme::LightTherapy),
                week, week.sums[1]),
            QString::fromUtf8(c.weekLine));
}

// Counts take the language's plural forms, English's included.
TEST(HistoryPluralsTest, CountsAgreeInEnglishAndFrench) {
  // A range's ends are inclusive: 1 to 1 March counts 1 day, and 1 to 2 March counts 2.
  const history::DateRange oneDay{{2024, 3, 1}, {2024, 3, 1}};
  const history::DateRange twoDays{{2024, 3, 1}, {2024, 3, 2}};
  ASSERT_TRUE(translations::InstallToolTranslations(translations::kEnglish));
  // English dates here take the full year, unlike the short format's "3/15/24".
  EXPECT_EQ(history_window::HistoryTexts::RangeText(oneDay), "3/1/2024 to 3/1/2024 (1 day)");
  EXPECT_EQ(history_window::HistoryTexts::RangeText(twoDays), "3/1/2024 to 3/2/2024 (2 days)");
  EXPECT_EQ(history_window::HistoryTexts::InvalidNote(1),
            "1 invalid record left out of the charts and statistics.");
  // 12 × 60 = 720 minutes after midnight, shown as 12:00.
  EXPECT_EQ(history_window::HistoryTexts::DaySplitText(12 * 60), "days run from 12:00 to 12:00");
  ASSERT_TRUE(translations::InstallToolTranslations(translations::kFrench));
  EXPECT_EQ(history_window::HistoryTexts::RangeText(twoDays), "01/03/2024 au 02/03/2024 (2 jours)");
  EXPECT_EQ(history_window::HistoryTexts::PeriodTitle(30), "30 derniers jours");
  EXPECT_EQ(history_window::HistoryTexts::DaySplitText(12 * 60), "les jours vont de 12:00 à 12:00");
  // English is restored by hand, since this plain test has no TearDown.
  translations::InstallToolTranslations(translations::kEnglish);
}

// Six cases, one per language, each named by its code.
INSTANTIATE_TEST_SUITE_P(
    SixLanguages, HistoryTranslationTest,
    ::testing::Values(
        LanguageCase{translations::kFrench, "Luminothérapie", "7 derniers jours",
                     "Historique d’utilisation", "&Oui", "15/03/2024",
                     "Semaine (du lundi au dimanche)",
                     "Luminothérapie : 1 h 05 min, jours utilisés : 7 sur 7"},
        LanguageCase{translations::kGerman, "Lichttherapie", "Letzte 7 Tage", "Nutzungsverlauf",
                     "&Ja", "15.03.24", "Woche (Montag bis Sonntag)",
                     "Lichttherapie: 1 h 05 min, an 7 von 7 Tagen genutzt"},
        LanguageCase{translations::kEnglish, "Light therapy", "Last 7 days", "Usage history",
                     "&Yes", "3/15/24", "Week (Monday to Sunday)",
                     "Light therapy: 1 h 05 min, used on 7 of 7 days"},
        LanguageCase{translations::kItalian, "Terapia della luce", "Ultimi 7 giorni",
                     "Cronologia di utilizzo", "&Sì", "15/03/24", "Settimana (da lunedì a domenica)",
                     "Terapia della luce: 1 h 05 min, usata in 7 giorni su 7"},
        LanguageCase{translations::kSerbian, "Svetlosna terapija", "Poslednjih 7 dana",
                     "Istorija korišćenja", "&Da", "15.3.24.", "Nedelja (od ponedeljka do nedelje)",
                     "Svetlosna terapija: 1 h 05 min, korišćeno 7 od 7 dana"},
        LanguageCase{translations::kHungarian, "Fényterápia", "Az utolsó 7 nap",
                     "Használati előzmények", "&Igen", "2024. 03. 15.",
                     "Hét (hétfőtől vasárnapig)", "Fényterápia: 1 ó 05 perc, 7 napból 7 napon használva"}),
    [](const ::testing::TestParamInfo<LanguageCase>& row) {
      return std::string(translations::LanguageCode(row.param.language));
    });

}  // namespace
}  // namespace ombrel::tests
