// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/startup_actions.h"

#include "app/core/main_dialog_driver.h"

namespace ombrel::app {

void RunStartupActions(const LaunchOptions& options, CHID_OmbrelDlg& main, ControlHost& host,
                       const StartupReport& report) {
  // Connecting runs at once, not posted; only NoSuchEntry is reported, and a hidden dialog passes
  // silently.
  if (options.connectEntry &&
      ConnectToListEntry(main, *options.connectEntry) == ListConnectOutcome::NoSuchEntry) {
    report.warn("--connect: the device list has no entry " +
                std::to_string(*options.connectEntry));
  }
  for (const ServiceDialog dialog : options.dialogsToOpen) {
    // The command is worked out now; `main` is captured by reference and must outlive the posted
    // call.
    host.Post([&main, command = MenuCommandFor(dialog)] { SendMenuCommand(main, command); });
  }
  if (options.exitWhenReady) {
    // `ready` is copied into the call, so `report` need not outlive it; Quit comes only after the
    // report.
    host.Post([&host, ready = report.ready] {
      ready();
      host.Quit();
    });
  }
}

}  // namespace ombrel::app
