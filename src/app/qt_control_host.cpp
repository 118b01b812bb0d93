// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_control_host.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "ui/dialog_template.h"

namespace ombrel::app {
namespace {

// The modeless dialogs, which no modal run holds; the main dialog is last.
constexpr int kModelessTemplateIds[] = {ui::kTestDialogId};

}  // namespace

ui::Window* QtControlHost::FindShownWindow(int templateId) {
  return windows_.FindWindow(templateId);
}

void QtControlHost::Post(std::function<void()> action) {
  // Queued: runs once control is back in the innermost event loop.
  QTimer::singleShot(0, this, std::move(action));
}

void QtControlHost::Quit() {
  QWidget* mainWindow = windows_.FindWindow(ui::kMainDialogId);
  // Message boxes and modal dialogs close innermost first, as Escape would
  // close them; each ends its own nested loop once control gets back there.
  while (QWidget* modal = QApplication::activeModalWidget()) {
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (dialog == nullptr || modal == mainWindow) break;
    dialog->reject();
    // A dialog that refuses to end would otherwise be asked for ever.
    if (QApplication::activeModalWidget() == modal) break;
  }
  for (const int templateId : kModelessTemplateIds) {
    if (auto* window = windows_.FindWindow(templateId)) window->reject();
  }
  if (auto* shownMain = windows_.FindWindow(ui::kMainDialogId)) shownMain->reject();
}

bool QtControlHost::ModalWindowShown() {
  // The main dialog itself runs modally; what counts is anything over it.
  const QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal != windows_.FindWindow(ui::kMainDialogId);
}

}  // namespace ombrel::app
