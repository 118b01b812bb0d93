// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture of the Qt binding tests: a dialog window, shown and active (so
// focus moves for real), built from a small template of the test's own or
// from one of the application's templates, and a dialog that records what
// reaches it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>
#include <string_view>

#include "ui/qt/qt_dialog_window.h"
#include "ui/qt/qt_window_system.h"
#include "ui/qt/recording_dialog.h"

namespace ombrel::ui::qt::tests {

// A dialog template of 200 x 100 units holding `controls` (JSON objects).
std::string DialogJson(std::string_view controls);

// Brings `window` up and gives it the keyboard; false if it never got it.
bool ShowActive(QWidget& window);

class QtWindowTest : public ::testing::Test {
 protected:
  ~QtWindowTest() override;

  // Builds the window from `json` for `dialog`, without the window system;
  // false when it could not be built or shown.
  bool ShowTemplate(std::string_view json);
  // Creates the application's dialog `templateId` modeless through the
  // window system.
  bool ShowResource(int templateId);

  template <class W>
  W* Control(ControlId id) const {
    return qobject_cast<W*>(window_->ControlWidget(id));
  }

  QtWindowSystem system_;
  std::unique_ptr<RecordingDialog> dialog_;
  QtDialogWindow* window_ = nullptr;

 private:
  std::unique_ptr<QtDialogWindow> ownWindow_;
};

}  // namespace ombrel::ui::qt::tests
