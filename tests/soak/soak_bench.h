// SPDX-License-Identifier: GPL-3.0-or-later
// The whole application as the soak drives it: the real CHID_OmbrelApp on
// the in-memory window system, two virtual Ombrels behind a call timer and
// a step recorder, a device clock and a local clock the soak sets. The
// devices and the library outlive the application runs ("sessions"), so
// handles left open by one run still count in the next.
#pragma once

#include <memory>

#include "device/virtual/monotonic_clock.h"
#include "device/virtual/virtual_hid_library.h"
#include "application/application.h"
#include "core/local_time.h"
#include "soak/call_timer.h"
#include "soak/step_recorder.h"
#include "support/memory_window.h"
#include "support/memory_window_system.h"

namespace ombrel::testing {

class SoakBench {
 public:
  // Adds `devices` Ombrels (1 or 2), all plugged in; starts no session.
  explicit SoakBench(int devices = 2);
  ~SoakBench();
  SoakBench(const SoakBench&) = delete;
  SoakBench& operator=(const SoakBench&) = delete;

  // Starts the application; the previous run must have been ended.
  void StartSession();
  // Hands the windows back and drops the application, ended or not.
  void DropSession();
  bool sessionRunning() const { return app_ != nullptr; }
  bool mainDialogEnded() const { return app_ != nullptr && app_->mainDialogEnded(); }

  CHID_OmbrelApp& app() { return *app_; }
  CHID_OmbrelDlg& main() { return *app_->mainDialog(); }
  MemoryWindowSystem& windows() { return *windows_; }
  // The dialog's window while it is shown, else null.
  MemoryWindow* WindowOf(const ui::Dialog& dialog);
  // The modal window the user faces: the newest shown modal dialog, or null.
  MemoryWindow* TopModal();

  // One tick of every running timer, the device's time moving along.
  void Tick();

  device::ManualMonotonicClock deviceClock;
  device::VirtualHidLibrary virtualLibrary{deviceClock.Source()};
  StepRecorder recorder{virtualLibrary};
  CallTimer timer{recorder};
  main_window::LocalTime localTime{2024, 3, 15, 9, 30, 0, 5};

 private:
  std::unique_ptr<MemoryWindowSystem> windows_;
  std::unique_ptr<CHID_OmbrelApp> app_;
};

// The paths of the bench's devices, first to last.
const char* BenchDevicePath(int device);

}  // namespace ombrel::testing
