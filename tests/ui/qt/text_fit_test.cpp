// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the dialogs show fits the control that shows it, in each
// language the main dialog is relabelled in.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "localisation/archive_messages.h"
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

// The message boxes the patient dialog shows over itself, in the main
// dialog's language: the erase question with its two buttons, and the
// archive's notes. A wrapped text must fit its height as well.
class MessageBoxFitTest : public QtWindowTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { ASSERT_TRUE(ShowResource(kPatientDialogId)); }

  // What is cut in the box that `show` opens, read while it is open.
  template <typename Show>
  std::vector<std::string> CutInBox(Show show) {
    std::vector<std::string> cut;
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      seen = true;
      for (const QWidget* control : box->findChildren<QWidget*>()) {
        if (!control->isVisible()) continue;
        // The box's text has paragraphs, and wraps when it is long.
        if (const auto* label = qobject_cast<const QLabel*>(control);
            label != nullptr && label->pixmap().isNull()) {
          const QRect room = label->contentsRect();
          const QSize needed =
              label->wordWrap()
                  ? QSize(0, label->heightForWidth(room.width()))
                  : label->fontMetrics().size(0, label->text());
          if (needed.width() > room.width() || needed.height() > room.height()) {
            cut.push_back(QStringLiteral("\"%1\": needs %2 x %3 px, has %4 x %5 px")
                              .arg(label->text())
                              .arg(needed.width())
                              .arg(needed.height())
                              .arg(room.width())
                              .arg(room.height())
                              .toStdString());
          }
          continue;
        }
        const TextRoom room = RoomOf(*control);
        if (room.text.isEmpty() || room.needed <= room.room) continue;
        cut.push_back(QStringLiteral("\"%1\": needs %2 px, has %3 px")
                          .arg(room.text)
                          .arg(room.needed)
                          .arg(room.room)
                          .toStdString());
      }
      box->done(QMessageBox::No);
    });
    show();
    EXPECT_TRUE(seen) << "no message box opened";
    return cut;
  }
};

TEST_P(MessageBoxFitTest, TheEraseQuestionAndTheArchiveNotesFit) {
  const int language = GetParam();
  const localisation::QuestionButtons buttons = localisation::QuestionButtonsOf(language);
  EXPECT_THAT(CutInBox([&] {
                window_->AskYesNo(localisation::UnsavedRecordsQuestion(language, 12),
                                  {buttons.yes, buttons.no});
              }),
              ::testing::IsEmpty());
  for (const std::string& note :
       {localisation::ArchiveUnavailableText(
            language, "The archive /home/user/.local/share/ombrel/archive.sqlite is locked."),
        std::string(localisation::NoArchiveText(language)),
        std::string(localisation::ListNotKeptText(language))}) {
    EXPECT_THAT(CutInBox([&] { window_->MessageBox(note); }), ::testing::IsEmpty()) << note;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, MessageBoxFitTest,
                         ::testing::Range(0, localisation::kLanguageCount));

}  // namespace
}  // namespace ombrel::ui::qt::tests
