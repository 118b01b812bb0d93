// SPDX-License-Identifier: GPL-3.0-or-later
// The drop-down list: a combo box that reports its list opening before it
// shows (CBN_DROPDOWN) and closing however it closes (CBN_CLOSEUP).
#pragma once

#include <QComboBox>
#include <QPointer>

namespace ombrel::ui::qt {

class DialogComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit DialogComboBox(QWidget* parent);

  // False while CBN_DROPDOWN is being handled: the list shows after it.
  bool IsDroppedDown() const { return listState_ == ListState::Dropped; }

  void showPopup() override;
  void hidePopup() override;

 signals:
  void droppedDown();
  void closedUp();

 protected:
  // Sees the list hidden by a click outside it, which skips hidePopup().
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WatchListFrame();
  void NoteClosed();

  enum class ListState { Closed, Announced, Dropped };

  QPointer<QWidget> listFrame_;  // the dropped list's frame window, once built
  ListState listState_ = ListState::Closed;
  bool closeUpAwaitsChoice_ = false;
};

}  // namespace ombrel::ui::qt
