// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt binding behind the contract suite, offscreen: mouse clicks go to
// the window at the control's place, so the widget under the pointer takes
// them, and keys go to the widget with the keyboard focus, as a user's do.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "ui/contract/window_driver.h"
#include "ui/qt/dialog_combo_box.h"
#include "ui/qt/qt_dialog_window.h"
#include "ui/qt/qt_window_system.h"
#include "ui/qt/qt_window_test.h"

namespace ombrel::testing::contract {
namespace {

using ui::qt::DialogComboBox;
using ui::qt::QtDialogWindow;

// A run the test fails to end is ended after this, so the suite goes on.
constexpr int kPatienceMs = 5000;

class QtDriver final : public WindowDriver {
 public:
  ui::WindowSystem& system() override { return system_; }

  bool Open(ui::Dialog& dialog) override {
    if (!dialog.Create()) return false;
    window_ = dynamic_cast<QtDialogWindow*>(dialog.GetSafeWindow());
    return window_ != nullptr && ui::qt::tests::ShowActive(*window_);
  }

  void RunModal(ui::Dialog& dialog, std::function<void()> user, std::function<void(int)> afterRun,
                std::function<void()> afterDoModal) override {
    // Both timers belong to this call, so neither fires once it has returned.
    QTimer userActs;
    userActs.setSingleShot(true);
    QObject::connect(&userActs, &QTimer::timeout, [&] {
      window_ = dynamic_cast<QtDialogWindow*>(dialog.GetSafeWindow());
      ASSERT_NE(window_, nullptr);
      // The user acts on the window once it has come up, as on Open.
      ASSERT_TRUE(ui::qt::tests::ShowActive(*window_));
      user();
    });
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, [&dialog] {
      ADD_FAILURE() << "the modal run did not end";
      dialog.EndDialog(ui::IDCANCEL);
    });
    // Started before the run, so they fire inside the run's own loop.
    userActs.start(0);
    patience.start(kPatienceMs);
    dialog.DoModal(std::move(afterRun));
    afterDoModal();
  }
  bool DoModalWaitsForTheRun() const override { return true; }

  void Click(ui::ControlId button) override { ClickAt(button, 0.5); }
  void ClickInto(ui::ControlId edit) override { ClickAt(edit, 0.5); }

  void TypeOver(ui::ControlId edit, std::string_view text) override {
    ClickInto(edit);
    QWidget* focused = FocusedOn(edit);
    if (focused == nullptr) return;
    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }

  void ClickSpinArrow(ui::ControlId spin, Arrow arrow) override {
    // The upper half of a spin is its up arrow.
    ClickAt(spin, arrow == Arrow::Up ? 0.25 : 0.75);
  }

  void PressArrowKey(ui::ControlId edit, Arrow arrow) override {
    ClickInto(edit);
    if (QWidget* focused = FocusedOn(edit)) {
      QTest::keyClick(focused, arrow == Arrow::Up ? Qt::Key_Up : Qt::Key_Down);
    }
  }

  void OpenList(ui::ControlId combo) override { ClickAt(combo, 0.5); }

  void ChooseInList(ui::ControlId combo, int index) override {
    QAbstractItemView* list = ShownList(combo);
    if (list == nullptr) return;
    const QPoint item = list->visualRect(list->model()->index(index, 0)).center();
    QTest::mouseMove(list->viewport(), item);
    // The list takes no release that follows its opening closer than a
    // double click, so that the opening click's own release picks nothing.
    QTest::qWait(QApplication::doubleClickInterval());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
    QCoreApplication::processEvents();
  }

  void CancelList(ui::ControlId combo) override {
    QAbstractItemView* list = ShownList(combo);
    if (list == nullptr) return;
    QTest::keyClick(list, Qt::Key_Escape);
    // A cancel closes up once its key has been handled.
    QCoreApplication::processEvents();
  }

 private:
  QWidget* Widget(ui::ControlId id) const {
    QWidget* widget = window_ != nullptr ? window_->ControlWidget(id) : nullptr;
    EXPECT_NE(widget, nullptr) << "no control " << id;
    return widget;
  }

  // A click through the window at the control's middle across and at
  // `down` of its height: whatever lies on top there takes it.
  void ClickAt(ui::ControlId id, double down) {
    QWidget* widget = Widget(id);
    if (widget == nullptr) return;
    const QPoint inside(widget->width() / 2, static_cast<int>(widget->height() * down));
    QWindow* frame = window_->windowHandle();
    QTest::mouseClick(frame, Qt::LeftButton, {}, frame->mapFromGlobal(widget->mapToGlobal(inside)));
  }

  QWidget* FocusedOn(ui::ControlId id) const {
    QWidget* focused = QApplication::focusWidget();
    EXPECT_EQ(focused, window_->ControlWidget(id)) << "the click did not focus " << id;
    return focused;
  }

  QAbstractItemView* ShownList(ui::ControlId combo) const {
    auto* box = qobject_cast<DialogComboBox*>(Widget(combo));
    if (box == nullptr || !box->view()->isVisible()) {
      ADD_FAILURE() << "the list of " << combo << " is not shown";
      return nullptr;
    }
    return box->view();
  }

  ui::qt::QtWindowSystem system_;
  QtDialogWindow* window_ = nullptr;
};

}  // namespace

std::unique_ptr<WindowDriver> MakeQtDriver() { return std::make_unique<QtDriver>(); }

}  // namespace ombrel::testing::contract
