// SPDX-License-Identifier: GPL-3.0-or-later
// Waits, on the event loop, for the main dialog to show and paint, then runs
// the start-up actions the command line asked for.
#pragma once

#include <QObject>
#include <QTimer>

#include "app/core/control_host.h"
#include "app/core/launch_options.h"
#include "application/application.h"

namespace ombrel::app {

class StartupWatch : public QObject {
  Q_OBJECT

 public:
  // Starts watching; `app` is the application whose InitInstance runs next.
  StartupWatch(LaunchOptions options, CHID_OmbrelApp& app, ControlHost& host);
  ~StartupWatch() override;

 protected:
  // Sees the main dialog's first paint.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsMainDialogPaint(QObject* watched, const QEvent& event);
  void Check();
  void StopWatching();

  LaunchOptions options_;
  CHID_OmbrelApp& app_;
  ControlHost& host_;
  // In case no paint ever comes (a window system that shows the window
  // without exposing it), the dialog is looked for now and then as well.
  QTimer fallback_;
  bool watching_ = true;
};

}  // namespace ombrel::app
