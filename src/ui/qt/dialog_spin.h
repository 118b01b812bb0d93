// SPDX-License-Identifier: GPL-3.0-or-later
// The up-down control: two arrows that step the integer shown in the edit
// before it (its buddy), wrapping at the ends of the range when asked to.
// The dialog may refuse each step before it is taken (UDN_DELTAPOS).
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/window.h"

namespace ombrel::ui::qt {

class DialogEdit;

struct SpinOptions {
  bool wrap = false;
  bool arrowKeys = false;
  bool noThousands = false;
};

class DialogSpin : public QWidget {
  Q_OBJECT

 public:
  // Asked before each step with the current position and the change;
  // returns false to refuse the step.
  using StepRequest = std::function<bool(int position, int delta)>;

  DialogSpin(SpinOptions options, QWidget* parent);

  void SetBuddy(DialogEdit* buddy) { buddy_ = buddy; }
  DialogEdit* buddy() const { return buddy_; }
  void SetStepRequest(StepRequest request) { stepRequest_ = std::move(request); }

  void SetRange(int lower, int upper) { range_ = {lower, upper}; }
  Range range() const { return range_; }
  // Clamped to the range; shown in the buddy.
  void SetPosition(int position);
  // The position, first taken over from the buddy's text when that holds a
  // number inside the range (as UDM_GETPOS does).
  int ReadPosition();
  void SetAccel(std::vector<SpinAccel> table) { accel_ = std::move(table); }
  const std::vector<SpinAccel>& accel() const { return accel_; }

  // One step from the Up (+1) or Down (-1) key in the buddy.
  void StepByKey(int direction);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // An up-down control's range before anyone sets one: 100 down to 0.
  static constexpr int kDefaultLower = 100;
  static constexpr int kDefaultUpper = 0;

  void TakeBuddyPosition();
  void Step(int direction, int increment);
  void ShowPositionInBuddy();
  QString FormatPosition(int position) const;
  int IncrementAfter(qint64 heldSeconds) const;
  int FirstIncrement() const;
  int HeldIncrement() const;
  void RepeatHeldStep();

  SpinOptions options_;
  DialogEdit* buddy_ = nullptr;  // a sibling: lives as long as this spin
  StepRequest stepRequest_;
  Range range_{kDefaultLower, kDefaultUpper};
  int position_ = 0;
  std::vector<SpinAccel> accel_;
  int heldDirection_ = 0;  // the arrow held down: +1 up, -1 down, 0 none
  QElapsedTimer heldSince_;
  QTimer repeat_;
};

}  // namespace ombrel::ui::qt
