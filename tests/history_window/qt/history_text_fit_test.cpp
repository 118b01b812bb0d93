// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the history window fits where it is shown, in each of the
// six languages: labels, buttons, the lists' entries, the tables' headers
// and cells, and no row wider than the window (which would scroll it away).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "archive_fixture.h"
#include "history_window/history_window.h"
#include "translations/tool_translations.h"
#include "translations/user_language.h"

namespace ombrel::tests {
namespace {

// The size the window opens at on a screen that has room for it.
const QSize kOpeningSize{1100, 820};

// Builds one failure line from the widget's object name, the text that does not fit, and the
// pixels it needs and has. For example, a label named "note" needing 212 px in 180 px gives: note
// "…": needs 212 px, has 180 px.
std::string Cut(const QWidget& widget, const QString& text, int needed, int room) {
  return (widget.objectName() + QStringLiteral(" \"%1\": needs %2 px, has %3 px")
                                    .arg(text)
                                    .arg(needed)
                                    .arg(room))
      .toStdString();
}

void CheckLabel(const QLabel& label, std::vector<std::string>& cut) {
  // Empty labels, word-wrapped labels (which break onto more lines rather than cut) and pixmap
  // labels have no single line of text to measure, so they are skipped.
  if (label.text().isEmpty() || label.wordWrap() || !label.pixmap().isNull()) return;
  const int needed = label.fontMetrics().horizontalAdvance(label.text());
  // The room is the contents width less the margin on both sides and any positive indent; a
  // negative indent counts as none. For example, 200 px contents, margin 4 and indent -1 leave 192
  // px.
  const int room = label.contentsRect().width() - 2 * label.margin() - std::max(0, label.indent());
  if (needed > room) cut.push_back(Cut(label, label.text(), needed, room));
}

void CheckButton(const QAbstractButton& button, std::vector<std::string>& cut) {
  if (button.text().isEmpty()) return;
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  // Measured with Qt::TextShowMnemonic, so the "&" of a shortcut takes no width, as on screen.
  const int needed = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
  // The style computes the push button's contents rectangle from an option filled from this
  // button; its width is what the text can use.
  const int room =
      button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
  if (needed > room) cut.push_back(Cut(button, button.text(), needed, room));
}

// Every entry, not only the chosen one: the closed list shows whichever is chosen.
void CheckComboBox(const QComboBox& box, std::vector<std::string>& cut) {
  QStyleOptionComboBox option;
  option.initFrom(&box);
  // The editable flag is set because the style may lay out the edit field differently for an
  // editable box.
  option.editable = box.isEditable();
  const int room = box.style()
                       ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box)
                       .width();
  // Every entry is measured against the same edit-field width. A box with no entries reports
  // nothing.
  for (int i = 0; i < box.count(); ++i) {
    const int needed = box.fontMetrics().horizontalAdvance(box.itemText(i));
    if (needed > room) cut.push_back(Cut(box, box.itemText(i), needed, room));
  }
}

// A header section or a column narrower than what it shows elides it ("Luminothéra…").
void CheckTable(const QTableView& table, std::vector<std::string>& cut) {
  // The table must have a model set; both it and the header are used without a null check.
  const QHeaderView& header = *table.horizontalHeader();
  const QAbstractItemModel& model = *table.model();
  for (int column = 0; column < header.count(); ++column) {
    if (header.isSectionHidden(column)) continue;
    const QString title = model.headerData(column, Qt::Horizontal).toString();
    // sectionSizeHint is the width the title asks for, so a larger hint than the section's size
    // means the title is elided.
    if (header.sectionSizeHint(column) > header.sectionSize(column)) {
      cut.push_back(Cut(table, title, header.sectionSizeHint(column), header.sectionSize(column)));
    }
    // QTableView declares its sizeHintForColumn override protected, while QAbstractItemView's is
    // public. Calling through the base reference makes it callable and still reaches the table's
    // override.
    const auto& view = static_cast<const QAbstractItemView&>(table);
    const int cells = view.sizeHintForColumn(column);
    if (cells > table.columnWidth(column)) {
      // The " (cells)" suffix tells a column whose cells are cut apart from one whose title is
      // cut.
      cut.push_back(Cut(table, title + QStringLiteral(" (cells)"), cells, table.columnWidth(column)));
    }
  }
}

// Parameterised by a language index, from 0 to the tool's language count.
class HistoryTextFitTest : public ArchiveFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ArchiveFixture::SetUp();
    // Translations are installed before the window is built, so it is created with that language's
    // texts.
    ASSERT_TRUE(translations::InstallToolTranslations(GetParam()));
    // The day split is pinned to midnight so that ranges and dates do not depend on stored
    // settings.
    history_window::HistorySettings().setValue("daySplit", "00:00");
    FillTwoDevices();
    // Device A is opened with a fixed today, so the listed ranges never depend on the clock.
    window_ = std::make_unique<history_window::HistoryWindow>(history_window::HistoryWindowOptions{
        QString::fromStdString(ArchivePath()), std::string(kDeviceA), std::nullopt,
        [] { return kToday; }});
    window_->resize(kOpeningSize);
    window_->show();
    // Waiting for exposure lets the layouts run, so the widths measured are the shown ones.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
  void TearDown() override {
    window_.reset();
    // English is put back so later tests in the process start from it.
    translations::InstallToolTranslations(translations::kEnglish);
  }

  std::vector<std::string> CutTexts() const {
    std::vector<std::string> cut;
    for (const QWidget* widget : window_->findChildren<QWidget*>()) {
      // Hidden widgets are skipped because their geometry is not what the user sees. A widget
      // matching several casts is checked by each.
      if (!widget->isVisible()) continue;
      if (const auto* label = qobject_cast<const QLabel*>(widget)) CheckLabel(*label, cut);
      if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        CheckButton(*button, cut);
      }
      if (const auto* box = qobject_cast<const QComboBox*>(widget)) CheckComboBox(*box, cut);
      if (const auto* table = qobject_cast<const QTableView*>(widget)) CheckTable(*table, cut);
    }
    // What does not fit across is scrolled out of sight, cut at the edge.
    const auto* scroll = window_->findChild<QScrollArea*>();
    // A maximum above zero means the content is wider than the viewport by that many pixels.
    if (scroll != nullptr && scroll->horizontalScrollBar()->maximum() > 0) {
      cut.push_back("the window scrolls sideways by " +
                    std::to_string(scroll->horizontalScrollBar()->maximum()) + " px");
    }
    return cut;
  }

  std::unique_ptr<history_window::HistoryWindow> window_;
};

TEST_P(HistoryTextFitTest, NoTextIsCutAtTheOpeningSize) {
  EXPECT_THAT(CutTexts(), ::testing::IsEmpty());
}

// The range list's longest entry shows the dates it takes.
TEST_P(HistoryTextFitTest, NoTextIsCutWithEveryRangeChosen) {
  auto* range = window_->findChild<QComboBox*>(history_window::names::kRange);
  ASSERT_NE(range, nullptr);
  // Each range is chosen in turn because the window's texts change with the range, and the failure
  // names the entry.
  for (int i = 0; i < range->count(); ++i) {
    range->setCurrentIndex(i);
    EXPECT_THAT(CutTexts(), ::testing::IsEmpty()) << range->itemText(i).toStdString();
  }
}

// Range(0, count) runs the indices 0 to count-1, and each test is named by its language code.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, HistoryTextFitTest,
                         ::testing::Range(0, translations::kToolLanguageCount),
                         [](const ::testing::TestParamInfo<int>& row) {
                           return std::string(translations::LanguageCode(row.param));
                         });

}  // namespace
}  // namespace ombrel::tests
