// Waits, on the event loop, for the main dialog to show, then runs the
// start-up actions the command line asked for.
#pragma once

#include <QObject>
#include <QTimer>

#include "app/core/control_host.h"
#include "app/core/launch_options.h"
#include "main_window/application.h"

namespace ombrel::app {

class StartupWatch : public QObject {
  Q_OBJECT

 public:
  // Starts watching; `app` is the application whose InitInstance runs next.
  StartupWatch(LaunchOptions options, CHID_OmbrelApp& app, ControlHost& host);

 private:
  void Check();

  LaunchOptions options_;
  CHID_OmbrelApp& app_;
  ControlHost& host_;
  QTimer timer_;
};

}  // namespace ombrel::app
