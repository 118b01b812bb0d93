// SPDX-License-Identifier: GPL-3.0-or-later
// The history window under a user's locale shows no English word: every
// text a user sees (labels, buttons, list entries, suffixes, placeholders,
// table headers and cells, tooltips, the title) is compared word by word
// with what the same window shows in English.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "archive_fixture.h"
#include "history_window/history_window.h"
#include "translations/tool_translations.h"
#include "translations/user_language.h"

namespace ombrel::tests {
namespace {

// Names, units and data, the same in every language: the fixture's patient
// label, the formats' and the device's names, minutes.
const QSet<QString> kSameInEveryLanguage{QStringLiteral("ombrel"), QStringLiteral("csv"),
                                         QStringLiteral("json"),   QStringLiteral("pdf"),
                                         QStringLiteral("ward"),   QStringLiteral("bed"),
                                         QStringLiteral("ser"),    QStringLiteral("min")};

// Words a language spells as English does.
QSet<QString> SameAsEnglish(int language) {
  if (language == translations::kGerman) return {QStringLiteral("patient")};
  if (language == translations::kFrench) {
    return {QStringLiteral("patient"), QStringLiteral("date"), QStringLiteral("induction"),
            QStringLiteral("programme")};
  }
  return {};
}

void AddTexts(const QAbstractItemModel& model, QStringList& texts) {
  for (int column = 0; column < model.columnCount(); ++column) {
    texts << model.headerData(column, Qt::Horizontal).toString();
    for (int row = 0; row < model.rowCount(); ++row) {
      texts << model.index(row, column).data().toString()
            << model.index(row, column).data(Qt::ToolTipRole).toString();
    }
  }
}

// Every text the window shows, as a user could read it.
QStringList VisibleTexts(const QWidget& window) {
  QStringList texts{window.windowTitle()};
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    texts << widget->toolTip();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) texts << edit->placeholderText();
    if (const auto* box = qobject_cast<const QSpinBox*>(widget)) texts << box->suffix();
    if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
      for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    }
    if (const auto* table = qobject_cast<const QTableView*>(widget)) AddTexts(*table->model(), texts);
  }
  return texts;
}

// Words of three letters or more, in lower case, without the names.
QSet<QString> WordsOf(const QStringList& texts) {
  static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
  QSet<QString> words;
  for (const QString& text : texts) {
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    for (auto match = word.globalMatch(plain); match.hasNext();) {
      const QString found = match.next().captured().toLower();
      if (!kSameInEveryLanguage.contains(found)) words.insert(found);
    }
  }
  return words;
}

class HistoryVisibleWordsTest : public ArchiveFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ArchiveFixture::SetUp();
    history_window::HistorySettings().setValue("daySplit", "00:00");
    FillTwoDevices();
  }
  void TearDown() override { translations::InstallToolTranslations(translations::kEnglish); }

  QStringList ShownIn(int language) {
    EXPECT_TRUE(translations::InstallToolTranslations(language));
    history_window::HistoryWindow window({QString::fromStdString(ArchivePath()),
                                          std::string(kDeviceA), std::nullopt,
                                          [] { return kToday; }});
    window.resize(1100, 820);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return VisibleTexts(window);
  }
};

TEST_P(HistoryVisibleWordsTest, NoWordOfTheEnglishWindowShows) {
  const QSet<QString> english = WordsOf(ShownIn(translations::kEnglish));
  ASSERT_GT(english.size(), 40);  // the comparison has something to compare with
  const QStringList shown = ShownIn(GetParam());
  QStringList english_words;
  for (const QString& word : WordsOf(shown)) {
    if (english.contains(word) && !SameAsEnglish(GetParam()).contains(word)) english_words << word;
  }
  english_words.sort();
  EXPECT_TRUE(english_words.isEmpty()) << english_words.join(QStringLiteral(", ")).toStdString()
                                       << "\nin: " << shown.join(QStringLiteral(" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, HistoryVisibleWordsTest,
                         ::testing::Values(translations::kGerman, translations::kHungarian,
                                           translations::kSerbian, translations::kFrench,
                                           translations::kItalian),
                         [](const ::testing::TestParamInfo<int>& row) {
                           return std::string(translations::LanguageCode(row.param));
                         });

}  // namespace
}  // namespace ombrel::tests
