// SPDX-License-Identifier: GPL-3.0-or-later
// A dropped list is as wide as its widest item, in every language of the
// main dialog: with the menu-like list of Qt's own style and with a plain
// list as the original platform drops.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "localisation/language_tables.h"
#include "ui/qt/dialog_style.h"
#include "ui/qt/main_dialog_languages.h"
#include "ui/qt/qt_window_test.h"
#include "ui/resource_ids.h"

namespace ombrel::ui::qt::tests {
namespace {

// Room to spare for any item: the text ends well before this many lists.
constexpr int kAmpleWidths = 4;

struct ListCase {
  const char* style;
  int language;
};

void PrintTo(const ListCase& row, std::ostream* out) {
  *out << row.style << " style, language " << row.language;
}

std::vector<ListCase> StylesAndLanguages() {
  std::vector<ListCase> cases;
  for (const char* style : {"Fusion", "Windows"}) {
    for (int language = 0; language < localisation::kLanguageCount; ++language) {
      cases.push_back({style, language});
    }
  }
  return cases;
}

// The item as the list's own delegate draws it unselected, `width` wide.
QImage DrawItem(const QAbstractItemView& list, const QModelIndex& index, int width) {
  QStyleOptionViewItem option;
  option.initFrom(list.viewport());
  option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Selected);
  option.rect = QRect(0, 0, width, list.visualRect(index).height());
  option.font = list.font();
  option.fontMetrics = list.fontMetrics();
  QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  list.itemDelegateForIndex(index)->paint(&painter, option, index);
  return image;
}

// One past the last column in which the two drawings differ; 0 if none.
int EndOfDifference(const QImage& a, const QImage& b) {
  for (int x = a.width() - 1; x >= 0; --x) {
    for (int y = 0; y < a.height(); ++y) {
      if (a.pixel(x, y) != b.pixel(x, y)) return x + 1;
    }
  }
  return 0;
}

// Where the item's text ends with all the room it could want: its drawing
// set against the same item's without text.
int TextEnd(QComboBox& combo, int row, int width) {
  const QModelIndex index = combo.model()->index(row, combo.modelColumn());
  const QImage withText = DrawItem(*combo.view(), index, width);
  const QString text = combo.itemText(row);
  combo.setItemText(row, QString());
  const QImage withoutText = DrawItem(*combo.view(), index, width);
  combo.setItemText(row, text);
  return EndOfDifference(withText, withoutText);
}

class DroppedListWidthTest : public QtWindowTest, public ::testing::WithParamInterface<ListCase> {
 protected:
  void SetUp() override {
    QStyle* base = QStyleFactory::create(QString::fromLatin1(GetParam().style));
    ASSERT_NE(base, nullptr) << GetParam().style;
    QApplication::setStyle(new DialogStyle(base));
    ASSERT_TRUE(ShowResource(kMainDialogId));
    ShowInLanguage(*window_, GetParam().language);
  }

  void TearDown() override { QApplication::setStyle(new DialogStyle); }

  // "id<N> "item": ends at E px, the list shows W px" for each item the
  // dropped list cuts.
  std::vector<std::string> CutItems(ControlId id) {
    std::vector<std::string> cut;
    auto* combo = Control<QComboBox>(id);
    if (combo == nullptr || combo->count() == 0) return cut;
    // Opened as a user does, so the list takes the width it shows with.
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); })) return {"did not drop down"};
    const int shown = list->viewport()->width();
    std::vector<int> starts;
    for (int row = 0; row < combo->count(); ++row) {
      starts.push_back(list->visualRect(combo->model()->index(row, combo->modelColumn())).x());
    }
    combo->hidePopup();
    QCoreApplication::processEvents();
    for (int row = 0; row < combo->count(); ++row) {
      const int end =
          starts[static_cast<std::size_t>(row)] + TextEnd(*combo, row, kAmpleWidths * shown);
      if (end <= shown) continue;
      cut.push_back(
          (combo->objectName() + QStringLiteral(" \"%1\": ends at %2 px, the list shows %3 px")
                                     .arg(combo->itemText(row))
                                     .arg(end)
                                     .arg(shown))
              .toStdString());
    }
    return cut;
  }
};

TEST_P(DroppedListWidthTest, NoItemIsCutAtTheListsEdge) {
  for (const ControlId id : {ids::kSleepInductionList, ids::kMelodyList, ids::kWeekdayList}) {
    EXPECT_THAT(CutItems(id), ::testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(MainDialog, DroppedListWidthTest,
                         ::testing::ValuesIn(StylesAndLanguages()));

}  // namespace
}  // namespace ombrel::ui::qt::tests
