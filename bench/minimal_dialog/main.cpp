// The start-up and memory floor: a Qt Widgets program that shows one empty
// dialog of the main dialog's size, prints "ready" as the tool's
// --exit-when-ready does, and ends.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <cstdio>

#include "ui/qt/dialog_units.h"

int main(int argc, char* argv[]) {
  // The tool's own scaling policy, so both windows get the same pixels.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QApplication application(argc, argv);
  QDialog dialog;
  const QFont font = ombrel::ui::qt::ResolveDialogFont(MAIN_DIALOG_FONT, MAIN_DIALOG_FONT_POINTS);
  dialog.setFont(font);
  dialog.setFixedSize(ombrel::ui::qt::MapDialogSize(ombrel::ui::qt::BaseUnitsOf(font),
                                                     MAIN_DIALOG_WIDTH_UNITS,
                                                     MAIN_DIALOG_HEIGHT_UNITS));
  dialog.show();
  // Once the event loop runs with the dialog shown, as the tool reports it.
  QTimer::singleShot(0, &dialog, [&dialog] {
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    dialog.done(0);
    QCoreApplication::quit();
  });
  return QApplication::exec();
}
