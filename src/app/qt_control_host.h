// SPDX-License-Identifier: GPL-3.0-or-later
// The control host on Qt: shown windows from the Qt window system, posted
// actions as queued calls on the event loop, and the end of the run by
// closing every dialog from the top down.
#pragma once

#include <QObject>

#include "app/core/control_host.h"
#include "ui/qt/qt_window_system.h"

namespace ombrel::app {

class QtControlHost : public QObject, public ControlHost {
  Q_OBJECT

 public:
  explicit QtControlHost(ui::qt::QtWindowSystem& windows) : windows_(windows) {}

  ui::Window* FindShownWindow(int templateId) override;
  std::optional<NamedWidgetState> FindNamedWidget(std::string_view name) override;
  void Post(std::function<void()> action) override;
  void Quit() override;
  bool ModalWindowShown() override;

 private:
  ui::qt::QtWindowSystem& windows_;
};

}  // namespace ombrel::app
