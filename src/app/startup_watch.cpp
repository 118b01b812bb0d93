// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

#include "app/core/startup_actions.h"
#include "ui/dialog_template.h"

namespace ombrel::app {
namespace {

constexpr int kFallbackCheckMs = 100;

}  // namespace

StartupWatch::StartupWatch(LaunchOptions options, CHID_OmbrelApp& app, ControlHost& host)
    : options_(std::move(options)), app_(app), host_(host) {
  // The main dialog runs modally in InitInstance, so its paint is seen from
  // the application's side, and only until then: the filter goes at once.
  QCoreApplication::instance()->installEventFilter(this);
  connect(&fallback_, &QTimer::timeout, this, [this] { Check(); });
  fallback_.start(kFallbackCheckMs);
}

StartupWatch::~StartupWatch() { StopWatching(); }

bool StartupWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watching_ && IsMainDialogPaint(watched, *event)) {
    // Queued: the actions run once the whole window has painted, as the
    // paint under way is the first of its pass.
    QTimer::singleShot(0, this, [this] { Check(); });
    QCoreApplication::instance()->removeEventFilter(this);
  }
  return QObject::eventFilter(watched, event);
}

bool StartupWatch::IsMainDialogPaint(QObject* watched, const QEvent& event) {
  if (event.type() != QEvent::Paint || !watched->isWidgetType()) return false;
  const ui::Window* mainWindow = host_.FindShownWindow(ui::kMainDialogId);
  return mainWindow != nullptr &&
         dynamic_cast<const ui::Window*>(static_cast<QWidget*>(watched)->window()) == mainWindow;
}

void StartupWatch::StopWatching() {
  if (!watching_) return;
  watching_ = false;
  fallback_.stop();
  QCoreApplication::instance()->removeEventFilter(this);
}

void StartupWatch::Check() {
  if (!watching_) return;
  CHID_OmbrelDlg* main = app_.mainDialog();
  // The window is found once shown, which is after its initialisation
  // filled the device list.
  if (main == nullptr || host_.FindShownWindow(ui::kMainDialogId) == nullptr) return;
  StopWatching();
  RunStartupActions(
      options_, *main, host_,
      {[] {
         std::fputs("ready\n", stdout);
         std::fflush(stdout);
       },
       [](const std::string& text) { std::fprintf(stderr, "ombrel: %s\n", text.c_str()); }});
}

}  // namespace ombrel::app
