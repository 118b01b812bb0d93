// SPDX-License-Identifier: GPL-3.0-or-later
// The window system on Qt Widgets: builds each dialog's window from its
// template and runs it modally (QDialog::exec) or modeless.
#pragma once

#include <QPointer>
#include <QString>
#include <string>
#include <vector>

#include "ui/dialog.h"
#include "ui/qt/qt_dialog_window.h"

namespace ombrel::ui::qt {

class QtWindowSystem : public WindowSystem {
 public:
  // Needs the QApplication to exist.
  QtWindowSystem();
  ~QtWindowSystem() override;
  QtWindowSystem(const QtWindowSystem&) = delete;
  QtWindowSystem& operator=(const QtWindowSystem&) = delete;

  // The title of every message box.
  void SetApplicationName(std::string name);
  const QString& applicationName() const { return applicationName_; }

  Window* CreateDialogWindow(Dialog& dialog, int templateId) override;
  // Returns once the run has ended, after `ended` has run.
  void RunModal(Window& window, std::function<void(int result)> ended) override;
  void EndModal(Window& window, int result) override;
  void ShowModeless(Window& window) override;
  void Destroy(Window& window) override;

  // The shown window of template `templateId`, or null; for the tools that
  // drive a running tool.
  QtDialogWindow* FindWindow(int templateId) const;

 private:
  QtDialogWindow* Find(const Window& window) const;
  bool IsRunningModally(const QtDialogWindow* window) const;
  // Ending the innermost modal run holds the dialogs' ticks until it returns.
  void HoldTicksIfInnermost(const QtDialogWindow* dialogWindow);

  QString applicationName_;
  bool applicationFontSet_ = false;
  std::vector<QPointer<QtDialogWindow>> windows_;    // created, not yet destroyed
  std::vector<QPointer<QtDialogWindow>> retired_;    // destroyed, deletion pending
  std::vector<QPointer<QtDialogWindow>> modalRuns_;  // innermost last
};

}  // namespace ombrel::ui::qt
