// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/qt_window_test.h"

#include <QApplication>
#include <QTest>

#include "ui/dialog_template.h"

namespace ombrel::ui::qt::tests {

// The argument is placed inside the "controls" array, so it must be comma-separated JSON objects
// without the brackets; an empty argument gives a dialog with no controls.
std::string DialogJson(std::string_view controls) {
  return R"({"id": 900, "caption": "Test", "size": [200, 100],
             "font": ["Microsoft Sans Serif", 8], "styles": ["caption", "sysmenu"],
             "controls": [)" +
         std::string(controls) + "]}";
}

bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  // The application's active window is set directly as well, then QTest waits for the window
  // system to report it active; false when that wait times out.
  QApplication::setActiveWindow(&window);
  return QTest::qWaitForWindowActive(&window);
}

QtWindowTest::~QtWindowTest() {
  // A window of the test's own goes before its dialog; the dialog hands a
  // window of the window system back to it.
  ownWindow_.reset();
  dialog_.reset();
}

bool QtWindowTest::ShowTemplate(std::string_view json) {
  const auto resource = ParseDialogTemplate(json);
  if (!resource) return false;
  // The dialog is made first because the window is built with a reference to it.
  dialog_ = std::make_unique<RecordingDialog>(system_, resource->id);
  ownWindow_ = std::make_unique<QtDialogWindow>(*dialog_, *resource, std::nullopt,
                                                QStringLiteral("ombrel"), nullptr);
  // Here window_ points into ownWindow_; ShowResource instead points it at a window the system
  // found and leaves ownWindow_ empty.
  window_ = ownWindow_.get();
  return ShowActive(*window_);
}

bool QtWindowTest::ShowResource(int templateId) {
  dialog_ = std::make_unique<RecordingDialog>(system_, templateId);
  if (!dialog_->Create()) return false;
  // After Create the window is looked up by its template id; null when the window system has none,
  // and then false is returned.
  window_ = system_.FindWindow(templateId);
  return window_ != nullptr && ShowActive(*window_);
}

}  // namespace ombrel::ui::qt::tests
