#include "ui/qt/dialog_combo_box.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPointer>

namespace ombrel::ui::qt {

DialogComboBox::DialogComboBox(QWidget* parent) : QComboBox(parent) {
  // The list's frame window exists from the first call to view().
  if (QWidget* listFrame = view()->parentWidget()) listFrame->installEventFilter(this);
}

void DialogComboBox::showPopup() {
  if (droppedDown_) return;
  droppedDown_ = true;
  // The dialog may refill the list here, before it shows.
  QPointer<DialogComboBox> self(this);
  emit droppedDown();
  if (self.isNull() || !droppedDown_) return;
  QComboBox::showPopup();
  // An empty list does not show; it counts as shown and closed at once.
  const QWidget* listFrame = view()->parentWidget();
  if (listFrame == nullptr || !listFrame->isVisible()) NoteClosed();
}

void DialogComboBox::hidePopup() {
  QComboBox::hidePopup();
  NoteClosed();
}

bool DialogComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched == view()->parentWidget()) NoteClosed();
  return QComboBox::eventFilter(watched, event);
}

void DialogComboBox::NoteClosed() {
  if (!droppedDown_) return;
  droppedDown_ = false;
  emit closedUp();
}

}  // namespace ombrel::ui::qt
