// SPDX-License-Identifier: GPL-3.0-or-later
// Buttons that do not toggle themselves when clicked (BS_CHECKBOX,
// BS_RADIOBUTTON and their push-like form): only the program changes their
// check state; a click is only a command.
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace ombrel::ui::qt {

template <class Button>
class NonTogglingButton : public Button {
 public:
  using Button::Button;

 protected:
  void nextCheckState() override {}
};

using ManualCheckBox = NonTogglingButton<QCheckBox>;
using ManualRadioButton = NonTogglingButton<QRadioButton>;
using ManualPushLikeButton = NonTogglingButton<QPushButton>;

}  // namespace ombrel::ui::qt
