#include "app/startup_watch.h"

#include <cstdio>

#include "app/core/startup_actions.h"
#include "ui/dialog_template.h"

namespace ombrel::app {
namespace {

// Often enough that a start-up benchmark measures the tool, not the wait.
constexpr int kCheckIntervalMs = 5;

}  // namespace

StartupWatch::StartupWatch(LaunchOptions options, CHID_OmbrelApp& app, ControlHost& host)
    : options_(std::move(options)), app_(app), host_(host) {
  connect(&timer_, &QTimer::timeout, this, [this] { Check(); });
  timer_.start(kCheckIntervalMs);
}

void StartupWatch::Check() {
  CHID_OmbrelDlg* main = app_.mainDialog();
  // The window is found once shown, which is after its initialisation
  // filled the device list.
  if (main == nullptr || host_.FindShownWindow(ui::kMainDialogId) == nullptr) return;
  timer_.stop();
  RunStartupActions(options_, *main, host_,
                    {[] {
                       std::fputs("ready\n", stdout);
                       std::fflush(stdout);
                     },
                     [](const std::string& text) {
                       std::fprintf(stderr, "ombrel: %s\n", text.c_str());
                     }});
}

}  // namespace ombrel::app
