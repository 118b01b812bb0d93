// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up and memory floor: a Qt Widgets program that shows one empty
// dialog of the main dialog's size, prints "ready" once it is painted, as
// the tool's --exit-when-ready does, and ends.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <cstdio>

#include "ui/qt/dialog_units.h"

namespace {

class EmptyDialog : public QDialog {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QDialog::paintEvent(event);
    if (painted_) return;
    painted_ = true;
    // After the paint: the tool's main dialog has painted when it reports ready.
    QTimer::singleShot(0, this, [this] {
      std::fputs("ready\n", stdout);
      std::fflush(stdout);
      done(0);
      QCoreApplication::quit();
    });
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  // The tool's own scaling policy, so both windows get the same pixels.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QApplication application(argc, argv);
  EmptyDialog dialog;
  // The template's font sets the size in pixels, as it does for the tool.
  const QFont font = ombrel::ui::qt::ResolveDialogFont(MAIN_DIALOG_FONT, MAIN_DIALOG_FONT_POINTS);
  dialog.setFont(font);
  dialog.setFixedSize(
      ombrel::ui::qt::MapDialogSize(ombrel::ui::qt::TemplateBaseUnits(MAIN_DIALOG_FONT_POINTS),
                                    MAIN_DIALOG_WIDTH_UNITS, MAIN_DIALOG_HEIGHT_UNITS));
  dialog.show();
  return QApplication::exec();
}
