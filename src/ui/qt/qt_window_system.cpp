// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/qt_window_system.h"

#include <QApplication>
#include <algorithm>
#include <utility>

#include "ui/qt/dialog_style.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/tick_scheduler.h"

namespace ombrel::ui::qt {
namespace {

template <class List>
void Forget(List& list, const QtDialogWindow* window) {
  list.erase(std::remove_if(list.begin(), list.end(),
                            [window](const auto& held) { return held.isNull() || held == window; }),
             list.end());
}

}  // namespace

QtWindowSystem::QtWindowSystem() {
  // The dialogs decide when the program ends, not the last window closing:
  // a Quit would also end every nested modal loop.
  QApplication::setQuitOnLastWindowClosed(false);
  DialogStyle::InstallOnApplication();
}

QtWindowSystem::~QtWindowSystem() {
  for (auto* list : {&windows_, &retired_}) {
    for (const auto& window : *list) delete window.data();
  }
}

void QtWindowSystem::SetApplicationName(std::string name) {
  applicationName_ = QString::fromStdString(name);
}

Window* QtWindowSystem::CreateDialogWindow(Dialog& dialog, int templateId) {
  auto resource = LoadDialogTemplate(templateId);
  if (!resource) return nullptr;
  if (!applicationFontSet_) {
    // The dialogs' font is the application's: message boxes and menus show
    // in it as well, and no second font is loaded for widgets while they
    // are built, before they take their dialog's font.
    QApplication::setFont(ResolveDialogFont(resource->fontName, resource->fontPointSize));
    applicationFontSet_ = true;
  }
  std::optional<MenuTemplate> menu;
  if (resource->menuId != 0) menu = LoadMenuTemplate(resource->menuId);
  QtDialogWindow* owner = modalRuns_.empty() ? nullptr : modalRuns_.back().data();
  auto* window =
      new QtDialogWindow(dialog, std::move(*resource), std::move(menu), applicationName_, owner);
  windows_.emplace_back(window);
  return window;
}

void QtWindowSystem::RunModal(Window& window, std::function<void(int result)> ended) {
  QtDialogWindow* dialogWindow = Find(window);
  if (dialogWindow == nullptr) return;
  QPointer<QtDialogWindow> guard(dialogWindow);
  modalRuns_.emplace_back(dialogWindow);
  dialogWindow->PrepareToShow();
  // A nested event loop: the other windows' timers keep running meanwhile.
  const int result = dialogWindow->exec();
  Forget(modalRuns_, dialogWindow);
  if (TickScheduler* scheduler = TickScheduler::Existing()) scheduler->ResumeAfterModalRun();
  // A window destroyed during its run ended without its dialog.
  if (guard.isNull() || dialogWindow->IsDetached()) return;
  if (ended) ended(result);
}

void QtWindowSystem::HoldTicksIfInnermost(const QtDialogWindow* dialogWindow) {
  // An outer run ends only after the inner ones: its dialogs' ticks go on.
  if (modalRuns_.empty() || modalRuns_.back() != dialogWindow) return;
  if (TickScheduler* scheduler = TickScheduler::Existing()) scheduler->HoldUntilModalRunReturns();
}

void QtWindowSystem::EndModal(Window& window, int result) {
  QtDialogWindow* dialogWindow = Find(window);
  if (dialogWindow == nullptr || !IsRunningModally(dialogWindow)) return;
  HoldTicksIfInnermost(dialogWindow);
  dialogWindow->done(result);
}

void QtWindowSystem::ShowModeless(Window& window) {
  QtDialogWindow* dialogWindow = Find(window);
  if (dialogWindow == nullptr) return;
  dialogWindow->PrepareToShow();
  dialogWindow->show();
}

void QtWindowSystem::Destroy(Window& window) {
  QtDialogWindow* dialogWindow = Find(window);
  if (dialogWindow == nullptr) return;
  dialogWindow->Detach();
  if (IsRunningModally(dialogWindow)) {
    HoldTicksIfInnermost(dialogWindow);
    dialogWindow->done(IDCANCEL);
  }
  dialogWindow->hide();
  Forget(windows_, dialogWindow);
  retired_.emplace_back(dialogWindow);
  Forget(retired_, nullptr);  // drops the ones already deleted
  // Later: one of its own signals may be what called us.
  dialogWindow->deleteLater();
}

QtDialogWindow* QtWindowSystem::FindWindow(int templateId) const {
  for (auto held = windows_.rbegin(); held != windows_.rend(); ++held) {
    if (!held->isNull() && (*held)->templateId() == templateId && (*held)->isVisible()) {
      return held->data();
    }
  }
  return nullptr;
}

QtDialogWindow* QtWindowSystem::Find(const Window& window) const {
  for (const auto& held : windows_) {
    if (!held.isNull() && static_cast<const Window*>(held.data()) == &window) return held.data();
  }
  return nullptr;
}

bool QtWindowSystem::IsRunningModally(const QtDialogWindow* window) const {
  return std::any_of(modalRuns_.begin(), modalRuns_.end(),
                     [window](const auto& held) { return held == window; });
}

}  // namespace ombrel::ui::qt
