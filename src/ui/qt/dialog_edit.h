// SPDX-License-Identifier: GPL-3.0-or-later
// The edit control: a line edit that reports focus changes the way an edit
// reports EN_SETFOCUS / EN_KILLFOCUS, lets a "number" edit take typed digits
// only, and passes Up and Down to its spin.
#pragma once

#include <QLineEdit>

namespace ombrel::ui::qt {

class DialogSpin;

class DialogEdit : public QLineEdit {
  Q_OBJECT

 public:
  DialogEdit(bool digitsOnly, QWidget* parent);

  // The spin that steps this edit with the arrow keys (its "arrowkeys" style).
  void AttachArrowKeySpin(DialogSpin* spin) { arrowKeySpin_ = spin; }

 signals:
  void focusEntered();
  void focusLeft();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool RefusesTypedCharacter(const QKeyEvent& event) const;

  bool digitsOnly_;
  DialogSpin* arrowKeySpin_ = nullptr;  // a sibling: lives as long as this edit
  bool focusReported_ = false;          // focusEntered sent, focusLeft not yet
};

}  // namespace ombrel::ui::qt
