// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/dialog_spin.h"

#include <QGuiApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cstdint>

#include "ui/qt/dialog_edit.h"

namespace ombrel::ui::qt {
namespace {

// The arrow repeats after this pause, then at this rate, while held.
constexpr int kRepeatDelayMs = 500;
constexpr int kRepeatIntervalMs = 50;
constexpr int kMillisecondsPerSecond = 1000;
constexpr int kDigitsPerGroup = 3;
constexpr int kArrowMargin = 2;

}  // namespace

DialogSpin::DialogSpin(SpinOptions options, QWidget* parent) : QWidget(parent), options_(options) {
  setFocusPolicy(Qt::NoFocus);
  connect(&repeat_, &QTimer::timeout, this, &DialogSpin::RepeatHeldStep);
}

void DialogSpin::SetPosition(int position) {
  const int low = std::min(range_.lower, range_.upper);
  const int high = std::max(range_.lower, range_.upper);
  position_ = std::clamp(position, low, high);
  ShowPositionInBuddy();
}

int DialogSpin::ReadPosition() {
  TakeBuddyPosition();
  return position_;
}

void DialogSpin::StepByKey(int direction) {
  TakeBuddyPosition();
  Step(direction, FirstIncrement());
}

void DialogSpin::TakeBuddyPosition() {
  if (buddy_ == nullptr) return;
  QString text = buddy_->text();
  text.remove(QLocale::system().groupSeparator());
  // An empty buddy reads as 0; text that is no number in range is ignored.
  bool isNumber = true;
  const int value = text.trimmed().isEmpty() ? 0 : text.toInt(&isNumber, 10);
  const int low = std::min(range_.lower, range_.upper);
  const int high = std::max(range_.lower, range_.upper);
  if (isNumber && value >= low && value <= high) position_ = value;
}

void DialogSpin::Step(int direction, int increment) {
  int delta = direction * increment;
  // A range set high to low counts down on the up arrow.
  if (range_.lower > range_.upper) delta = -delta;
  if (stepRequest_ && !stepRequest_(position_, delta)) return;
  const int next = Offset(delta);
  if (next == position_) return;
  position_ = next;
  ShowPositionInBuddy();
}

int DialogSpin::Offset(int delta) const {
  const std::int64_t low = std::min(range_.lower, range_.upper);
  const std::int64_t high = std::max(range_.lower, range_.upper);
  const std::int64_t target = static_cast<std::int64_t>(position_) + delta;
  if (target >= low && target <= high) return static_cast<int>(target);
  if (!options_.wrap) return static_cast<int>(std::clamp(target, low, high));
  const std::int64_t span = high - low + 1;
  const std::int64_t offset = ((target - low) % span + span) % span;
  return static_cast<int>(low + offset);
}

void DialogSpin::ShowPositionInBuddy() {
  // The program's own write: an edit raises no change notification for it.
  if (buddy_ != nullptr) buddy_->setText(FormatPosition(position_));
}

QString DialogSpin::FormatPosition(int position) const {
  QString digits = QString::number(std::abs(static_cast<std::int64_t>(position)));
  if (!options_.noThousands) {
    const QString separator = QLocale::system().groupSeparator();
    for (int at = digits.size() - kDigitsPerGroup; at > 0; at -= kDigitsPerGroup) {
      digits.insert(at, separator);
    }
  }
  return position < 0 ? QStringLiteral("-") + digits : digits;
}

int DialogSpin::IncrementAfter(qint64 heldSeconds) const {
  // Steps are of one unit until the table's first entry is due: a table
  // "after 1 s, 100" still steps by 1 on a click.
  int increment = 1;
  for (const SpinAccel& entry : accel_) {
    if (heldSeconds >= entry.seconds) increment = entry.increment;
  }
  return increment;
}

int DialogSpin::FirstIncrement() const { return IncrementAfter(0); }

int DialogSpin::HeldIncrement() const {
  return IncrementAfter(heldSince_.elapsed() / kMillisecondsPerSecond);
}

void DialogSpin::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  heldDirection_ = event->position().y() < height() / 2.0 ? 1 : -1;
  update();
  // The spin hands the keyboard focus to its edit before it steps.
  if (buddy_ != nullptr) buddy_->setFocus(Qt::MouseFocusReason);
  TakeBuddyPosition();
  heldSince_.start();
  Step(heldDirection_, FirstIncrement());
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
  repeat_.setInterval(kRepeatIntervalMs);
  Step(heldDirection_, HeldIncrement());
}

void DialogSpin::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const int half = height() / 2;
  const QRect halves[] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
  const QStyle::PrimitiveElement arrows[] = {QStyle::PE_IndicatorArrowUp,
                                             QStyle::PE_IndicatorArrowDown};
  const int directions[] = {1, -1};
  for (int part = 0; part < 2; ++part) {
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = halves[part];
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
