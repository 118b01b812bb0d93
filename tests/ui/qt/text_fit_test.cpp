// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the dialogs show fits the control that shows it, in each
// language the main dialog is relabelled in.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "localisation/language_tables.h"
#include "ui/qt/main_dialog_languages.h"
#include "ui/qt/qt_window_test.h"
#include "ui/resource_ids.h"

namespace ombrel::ui::qt::tests {
namespace {

// The dialogs the main dialog is not relabelled with show their own texts.
constexpr int kOwnTexts = -1;

struct FitCase {
  int templateId;
  int language;
};

void PrintTo(const FitCase& row, std::ostream* out) {
  *out << "dialog " << row.templateId;
  if (row.language != kOwnTexts) *out << " in language " << row.language;
}

std::vector<FitCase> AllDialogsAndLanguages() {
  std::vector<FitCase> cases{{kAboutDialogId, kOwnTexts},
                             {kTestDialogId, kOwnTexts},
                             {kParametersDialogId, kOwnTexts},
                             {kPatientDialogId, kOwnTexts}};
  for (int language = 0; language < localisation::kLanguageCount; ++language) {
    cases.push_back({kMainDialogId, language});
  }
  return cases;
}

// The pixels a control gives its text, and the pixels the text takes; a
// control without text needs nothing.
struct TextRoom {
  QString text;
  int needed = 0;
  int room = 0;
};

QStyleOptionButton ButtonOption(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
    if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  }
  return option;
}

// The width of a button's text where the style draws it, beside its
// indicator or inside its bevel; '&' marks the mnemonic and takes no room.
TextRoom ButtonRoom(const QAbstractButton& button) {
  const QStyleOptionButton option = ButtonOption(button);
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(&button) != nullptr) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
    contents = QStyle::SE_RadioButtonContents;
  }
  return {button.text(), button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width(),
          button.style()->subElementRect(contents, &option, &button).width()};
}

TextRoom LabelRoom(const QLabel& label) {
  if (!label.pixmap().isNull()) return {};
  const int margins = 2 * label.margin() + std::max(0, label.indent());
  return {label.text(), label.fontMetrics().horizontalAdvance(label.text()),
          label.contentsRect().width() - margins};
}

// A title must end inside its frame.
TextRoom GroupBoxRoom(const QGroupBox& box) {
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.text = box.title();
  option.lineWidth = 1;
  option.textAlignment = box.alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect title =
      box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
  return {box.title(), title.right() + 1, box.width()};
}

TextRoom RoomOf(const QWidget& control) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    return ButtonRoom(*button);
  }
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return LabelRoom(*label);
  if (const auto* box = qobject_cast<const QGroupBox*>(&control)) return GroupBoxRoom(*box);
  return {};
}

class TextFitTest : public QtWindowTest, public ::testing::WithParamInterface<FitCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(ShowResource(GetParam().templateId)); }

  // "id<N> "text": needs W px, has R px" for each text cut at its edge.
  std::vector<std::string> CutTexts() const {
    std::vector<std::string> cut;
    for (const QWidget* control :
         window_->clientArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      const TextRoom room = RoomOf(*control);
      if (room.text.isEmpty() || room.needed <= room.room) continue;
      cut.push_back((control->objectName() + QStringLiteral(" \"%1\": needs %2 px, has %3 px")
                                                 .arg(room.text)
                                                 .arg(room.needed)
                                                 .arg(room.room))
                        .toStdString());
    }
    return cut;
  }
};

TEST_P(TextFitTest, NoTextIsWiderThanItsControl) {
  const int language = GetParam().language;
  if (language != kOwnTexts) ShowInLanguage(*window_, language);
  EXPECT_THAT(CutTexts(), ::testing::IsEmpty());
  if (language == kOwnTexts) return;
  // The connect button shows either word of its language.
  window_->SetText(ids::kConnectButton, localisation::DisconnectWord(language));
  EXPECT_THAT(CutTexts(), ::testing::IsEmpty()) << "with the disconnect word";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, TextFitTest, ::testing::ValuesIn(AllDialogsAndLanguages()));

}  // namespace
}  // namespace ombrel::ui::qt::tests
