// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/dialog_combo_box.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace ombrel::ui::qt {

DialogComboBox::DialogComboBox(QWidget* parent) : QComboBox(parent) {
  // Connected before the dialog's own slot: CBN_CLOSEUP comes before CBN_SELCHANGE.
  connect(this, &QComboBox::activated, this, &DialogComboBox::NoteClosed);
}

void DialogComboBox::showPopup() {
  if (listState_ != ListState::Closed) return;
  // CBN_DROPDOWN comes while the box still counts as closed, so the dialog
  // may refill the list here, before it shows.
  listState_ = ListState::Announced;
  QPointer<DialogComboBox> self(this);
  emit droppedDown();
  if (self.isNull() || listState_ != ListState::Announced) return;
  listState_ = ListState::Dropped;
  WatchListFrame();
  QComboBox::showPopup();
  // An empty list does not show; it counts as shown and closed at once.
  if (listFrame_.isNull() || !listFrame_->isVisible()) NoteClosed();
}

void DialogComboBox::hidePopup() {
  if (listFrame_.isNull()) {
    // Never dropped down (Qt hides the popup of a box being disabled or
    // hidden): there is no list to build just to find it closed.
    QComboBox::hidePopup();
    NoteClosed();
    return;
  }
  // Leaving the list on an item is a choice, which Qt makes current after
  // the list has closed and then reports with activated(), or a cancel: the
  // close-up waits to see which, because the dialog reads the choice on
  // CBN_CLOSEUP and may rebuild the list there, which must not happen in
  // the middle of Qt's own handling of the choice.
  closeUpAwaitsChoice_ = listState_ == ListState::Dropped && view()->currentIndex().isValid();
  QComboBox::hidePopup();
  if (closeUpAwaitsChoice_) {
    // A cancel brings no activated(): close up once this event is done.
    QTimer::singleShot(0, this, &DialogComboBox::NoteClosed);
  } else {
    NoteClosed();
  }
}

void DialogComboBox::WatchListFrame() {
  // Qt builds the list and its frame window on the first call to view(): a
  // dialog's boxes get theirs when first dropped down, not all at start-up.
  if (!listFrame_.isNull()) return;
  listFrame_ = view()->parentWidget();
  if (!listFrame_.isNull()) listFrame_->installEventFilter(this);
}

bool DialogComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched == listFrame_.data() && !closeUpAwaitsChoice_) {
    NoteClosed();
  }
  return QComboBox::eventFilter(watched, event);
}

void DialogComboBox::NoteClosed() {
  if (listState_ == ListState::Closed) return;
  listState_ = ListState::Closed;
  closeUpAwaitsChoice_ = false;
  emit closedUp();
}

}  // namespace ombrel::ui::qt
