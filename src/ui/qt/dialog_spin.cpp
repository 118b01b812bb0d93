// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/dialog_spin.h"

#include <QGuiApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <string>

#include "ui/qt/dialog_edit.h"
#include "ui/spin_rules.h"

namespace ombrel::ui::qt {
namespace {

// The arrow repeats after this pause, then at this rate, while held.
constexpr int kRepeatDelayMs = 500;
constexpr int kRepeatIntervalMs = 50;
constexpr int kMillisecondsPerSecond = 1000;
// Inset in pixels between each arrow and the edges of its half of the control.
constexpr int kArrowMargin = 2;

// Read anew from the system locale on each call, so formatting into the buddy and parsing its text
// always use the same separator.
std::string GroupSeparator() { return QLocale::system().groupSeparator().toStdString(); }

}  // namespace

DialogSpin::DialogSpin(SpinOptions options, QWidget* parent) : QWidget(parent), options_(options) {
  // The spin never holds the keyboard focus itself; a mouse press hands it to the buddy instead.
  setFocusPolicy(Qt::NoFocus);
  connect(&repeat_, &QTimer::timeout, this, &DialogSpin::RepeatHeldStep);
}

void DialogSpin::SetPosition(int position) {
  position_ = spin::Clamp(position, range_);
  ShowPositionInBuddy();
}

// Text the user typed wins over the stored position; text that does not read as a position leaves
// the stored one.
int DialogSpin::ReadPosition() {
  TakeBuddyPosition();
  return position_;
}

void DialogSpin::StepByKey(int direction) {
  TakeBuddyPosition();
  // A key press steps by the first increment, the one for zero seconds held.
  Step(direction, FirstIncrement());
}

void DialogSpin::TakeBuddyPosition() {
  if (buddy_ == nullptr) return;
  const auto read = spin::ReadBuddyPosition(buddy_->text().toStdString(), range_, GroupSeparator());
  if (read) position_ = *read;
}

// Without a step request every step goes ahead; with one, a refused step changes nothing. A step
// that lands on the current position leaves the buddy's text untouched.
void DialogSpin::Step(int direction, int increment) {
  const int delta = spin::ArrowDelta(direction, increment, range_);
  if (stepRequest_ && !stepRequest_(position_, delta)) return;
  const int next = spin::Step(position_, delta, range_, options_.wrap);
  if (next == position_) return;
  position_ = next;
  ShowPositionInBuddy();
}

void DialogSpin::ShowPositionInBuddy() {
  // The program's own write: an edit raises no change notification for it.
  if (buddy_ != nullptr) buddy_->setText(FormatPosition(position_));
}

QString DialogSpin::FormatPosition(int position) const {
  return QString::fromStdString(
      spin::FormatPosition(position, !options_.noThousands, GroupSeparator()));
}

int DialogSpin::IncrementAfter(qint64 heldSeconds) const {
  return spin::IncrementAfter(accel_, heldSeconds);
}

int DialogSpin::FirstIncrement() const { return IncrementAfter(0); }

int DialogSpin::HeldIncrement() const {
  // Whole seconds held: 2700 ms gives 2, so the accel table is consulted by full seconds.
  return IncrementAfter(heldSince_.elapsed() / kMillisecondsPerSecond);
}

void DialogSpin::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  // The upper half steps up and the lower half down: at height 20, y = 9.5 is below 10.0 and gives
  // +1.
  heldDirection_ = event->position().y() < height() / 2.0 ? 1 : -1;
  update();
  // The spin hands the keyboard focus to its edit before it steps.
  if (buddy_ != nullptr) buddy_->setFocus(Qt::MouseFocusReason);
  // Order matters: the focus moves to the buddy, its text becomes the position, the hold clock
  // starts, then the first step is taken from that position.
  TakeBuddyPosition();
  heldSince_.start();
  Step(heldDirection_, FirstIncrement());
  // The first repeat waits kRepeatDelayMs; RepeatHeldStep then shortens the timer's interval.
  if (heldDirection_ != 0) repeat_.start(kRepeatDelayMs);
}

void DialogSpin::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  heldDirection_ = 0;
  repeat_.stop();
  update();
}

void DialogSpin::RepeatHeldStep() {
  // A message box opened by a step takes the button's release: stop then.
  const bool stillHeld = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
  if (heldDirection_ == 0 || !stillHeld) {
    heldDirection_ = 0;
    update();
    repeat_.stop();
    return;
  }
  // Setting the interval on every tick after the first delay makes the timer fire every 50 ms from
  // then on.
  repeat_.setInterval(kRepeatIntervalMs);
  Step(heldDirection_, HeldIncrement());
}

void DialogSpin::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const int half = height() / 2;
  // The lower half takes the remainder, so odd heights are covered whole: 21 splits into 10 and
  // 11.
  const QRect halves[] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
  const QStyle::PrimitiveElement arrows[] = {QStyle::PE_IndicatorArrowUp,
                                             QStyle::PE_IndicatorArrowDown};
  const int directions[] = {1, -1};
  for (int part = 0; part < 2; ++part) {
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = halves[part];
    // Only the half whose direction is held draws sunken; with heldDirection_ at 0 both are
    // raised.
    button.state |=
        heldDirection_ == directions[part] ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = halves[part].adjusted(kArrowMargin, kArrowMargin, -kArrowMargin, -kArrowMargin);
    style()->drawPrimitive(arrows[part], &arrow, &painter, this);
  }
}

}  // namespace ombrel::ui::qt
