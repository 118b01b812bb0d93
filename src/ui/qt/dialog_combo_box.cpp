#include "ui/qt/dialog_combo_box.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace ombrel::ui::qt {

DialogComboBox::DialogComboBox(QWidget* parent) : QComboBox(parent) {
  // The list's frame window exists from the first call to view().
  if (QWidget* listFrame = view()->parentWidget()) listFrame->installEventFilter(this);
  // Connected before the dialog's own slot: CBN_CLOSEUP comes before CBN_SELCHANGE.
  connect(this, &QComboBox::activated, this, &DialogComboBox::NoteClosed);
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
  // Leaving the list on another item than the selected one is a choice, which
  // Qt makes current only after the list has closed and then reports with
  // activated(), or a cancel: the close-up waits to see which, because the
  // dialog reads the choice on CBN_CLOSEUP.
  const QModelIndex onItem = view()->currentIndex();
  closeUpAwaitsChoice_ = droppedDown_ && onItem.isValid() && onItem.row() != currentIndex();
  QComboBox::hidePopup();
  if (closeUpAwaitsChoice_) {
    // A cancel brings no activated(): close up once this event is done.
    QTimer::singleShot(0, this, &DialogComboBox::NoteClosed);
  } else {
    NoteClosed();
  }
}

bool DialogComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched == view()->parentWidget() && !closeUpAwaitsChoice_) {
    NoteClosed();
  }
  return QComboBox::eventFilter(watched, event);
}

void DialogComboBox::NoteClosed() {
  if (!droppedDown_) return;
  droppedDown_ = false;
  closeUpAwaitsChoice_ = false;
  emit closedUp();
}

}  // namespace ombrel::ui::qt
