// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of every shipped template answers a click in its middle:
// no sibling lying over it (a group box created after it) takes the click.
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <charconv>
#include <ostream>
#include <string_view>
#include <vector>

#include "ui/dialog_template.h"
#include "ui/embedded_resources.h"
#include "ui/qt/qt_window_test.h"

namespace ombrel::ui::qt::tests {
namespace {

std::vector<int> ShippedTemplateIds() {
  constexpr std::string_view kPrefix = "dialogs/dialog_";
  std::vector<int> ids;
  for (std::size_t i = 0; i < embedded::kResourceCount; ++i) {
    const std::string_view name = embedded::kResources[i].name;
    if (!name.starts_with(kPrefix)) continue;
    int id = 0;
    const std::string_view digits = name.substr(kPrefix.size());
    if (std::from_chars(digits.data(), digits.data() + digits.size(), id).ec == std::errc{}) {
      ids.push_back(id);
    }
  }
  return ids;
}

// Notes which widget a mouse press reaches and keeps the click from acting.
class PressCatcher : public QObject {
 public:
  PressCatcher() { QCoreApplication::instance()->installEventFilter(this); }
  ~PressCatcher() override { QCoreApplication::instance()->removeEventFilter(this); }
  PressCatcher(const PressCatcher&) = delete;
  PressCatcher& operator=(const PressCatcher&) = delete;

  QPointer<QWidget> pressed;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The window hands the event on to the widget under the pointer.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress && pressed.isNull()) pressed = widget;
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
  }
};

class ClickReachTest : public QtWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClickReachTest, ClickInTheMiddleOfAControlReachesIt) {
  const auto resource = LoadDialogTemplate(GetParam());
  ASSERT_TRUE(resource.has_value());
  ASSERT_TRUE(ShowResource(GetParam()));
  QWidget* client = window_->clientArea();
  QWindow* frame = window_->windowHandle();
  ASSERT_NE(frame, nullptr);
  for (std::size_t index = 0; index < resource->controls.size(); ++index) {
    const ControlTemplate& control = resource->controls[index];
    QWidget* widget = window_->ControlWidgetAt(index);
    ASSERT_NE(widget, nullptr) << control.id;
    // Group boxes only frame the others; hidden controls take nothing.
    if (control.kind == ControlKind::GroupBox || widget->isHidden()) continue;
    // Disabled controls are hit the same way; enabled, they also take the press.
    widget->setEnabled(true);
    const QRect visible = widget->geometry() & client->rect();
    ASSERT_FALSE(visible.isEmpty()) << control.id;
    const QPoint middle = frame->mapFromGlobal(client->mapToGlobal(visible.center()));
    PressCatcher catcher;
    QTest::mouseClick(frame, Qt::LeftButton, {}, middle);
    const bool reached = !catcher.pressed.isNull() &&
                         (catcher.pressed == widget || widget->isAncestorOf(catcher.pressed));
    EXPECT_TRUE(reached) << "control " << control.id << " (#" << index << ") lost its click to "
                         << (catcher.pressed.isNull()
                                 ? std::string("nothing")
                                 : std::string(catcher.pressed->metaObject()->className()) + " " +
                                       catcher.pressed->objectName().toStdString());
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedTemplates, ClickReachTest,
                         ::testing::ValuesIn(ShippedTemplateIds()),
                         [](const auto& row) { return "Dialog" + std::to_string(row.param); });

}  // namespace
}  // namespace ombrel::ui::qt::tests
