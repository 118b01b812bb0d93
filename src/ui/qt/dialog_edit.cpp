// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/dialog_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "ui/digits_only.h"
#include "ui/qt/dialog_spin.h"

namespace ombrel::ui::qt {
namespace {

constexpr int kStepUp = 1;
constexpr int kStepDown = -1;

}  // namespace

DialogEdit::DialogEdit(bool digitsOnly, QWidget* parent)
    : QLineEdit(parent), digitsOnly_(digitsOnly) {}

void DialogEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // A menu or list popping up does not take an edit's focus on Windows.
  if (event->reason() == Qt::PopupFocusReason || focusReported_) return;
  focusReported_ = true;
  emit focusEntered();
}

void DialogEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (event->reason() == Qt::PopupFocusReason || !focusReported_) return;
  focusReported_ = false;
  emit focusLeft();
}

void DialogEdit::keyPressEvent(QKeyEvent* event) {
  const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
  if (arrow && arrowKeySpin_ != nullptr && event->modifiers() == Qt::NoModifier) {
    arrowKeySpin_->StepByKey(event->key() == Qt::Key_Up ? kStepUp : kStepDown);
    event->accept();
    return;
  }
  if (RefusesTypedCharacter(*event)) {
    QApplication::beep();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

bool DialogEdit::RefusesTypedCharacter(const QKeyEvent& event) const {
  if (!digitsOnly_ || event.text().isEmpty()) return false;
  // Shortcuts such as Ctrl+V stay: ES_NUMBER filters typing, not pasting.
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  // Keys such as Backspace or Tab carry a control character: editing, not typing.
  const QChar typed = event.text().front();
  if (typed.category() == QChar::Other_Control) return false;
  return !EditTakesTypedCharacter(digitsOnly_, QString(typed).toStdString());
}

}  // namespace ombrel::ui::qt
