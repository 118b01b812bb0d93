// SPDX-License-Identifier: GPL-3.0-or-later
// The application on the bench: the real dialogs on the in-memory window
// system, virtual Ombrels behind a recorder of every report exchange, a
// device clock and a local clock the test sets.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "device/hid_constants.h"
#include "device/virtual/monotonic_clock.h"
#include "device/virtual/virtual_hid_library.h"
#include "application/application.h"
#include "core/local_time.h"
#include "support/exchange_recorder.h"
#include "support/memory_window.h"
#include "support/memory_window_system.h"
#include "ui/resource_ids.h"

namespace ombrel::testing {

inline constexpr char kBenchDevicePath[] = "/dev/hidraw-virtual-bench";
inline constexpr char kSecondDevicePath[] = "/dev/hidraw-virtual-second";
inline constexpr int kTickMs = ids::kTimerPeriodMs;

// A sane Ombrel: each test copies it and changes what it is about.
inline device::VirtualDeviceConfig SaneOmbrel(std::string path = kBenchDevicePath) {
  device::VirtualDeviceConfig config;
  config.descriptor.path = std::move(path);
  return config;
}

// The committed resources, so the hardware test finds its pictures.
inline std::filesystem::path ResourceDirectory() {
  if (const char* source = std::getenv("OMBREL_SOURCE_DIR")) {
    return std::filesystem::path(source) / "resources";
  }
  // Set by the build: __FILE__ may be relative when a compiler cache rewrites paths.
  return std::filesystem::path(OMBREL_RESOURCE_DIR);
}

class AppFixture : public ::testing::Test {
 protected:
  AppFixture() { windows.SetWorkingDirectory(ResourceDirectory()); }

  // Starts the application with `config` plugged in and connects to it
  // through the device list, as the user does; the exchanges start empty.
  void StartConnected(device::VirtualDeviceConfig config = SaneOmbrel()) {
    StartWith(std::move(config));
    ASSERT_TRUE(Main().Choose(ids::kDeviceList, 0));
    ASSERT_EQ(main().connected, 1);
    recorder.Clear();
  }

  // Starts the application with `config` plugged in, not connected.
  void StartWith(device::VirtualDeviceConfig config = SaneOmbrel()) {
    ASSERT_TRUE(virtualLibrary.AddDevice(std::move(config)));
    Start();
  }

  void Start() {
    app.InitInstance({windows, recorder, &virtualLibrary, [this] { return localTime; }});
    ASSERT_NE(windows.WindowOf(main()), nullptr);
  }

  CHID_OmbrelDlg& main() { return *app.mainDialog(); }
  device::DeviceRecord& record() { return main().deviceRecord; }
  MemoryWindow& Main() { return *windows.WindowOf(main()); }
  device::VirtualOmbrel& Firmware(const char* path = kBenchDevicePath) {
    return *virtualLibrary.Firmware(path);
  }
  device::DeviceFaults& Faults(const char* path = kBenchDevicePath) {
    return *virtualLibrary.Faults(path);
  }

  // Opens a service dialog through its command, as the removed menu items did.
  MemoryWindow* Open(int command, const ui::Dialog& dialog) {
    Main().SendCommand(command);
    return windows.WindowOf(dialog);
  }

  // `rounds` ticks of every running timer, the device's time moving along.
  void Tick(int rounds = 1) {
    for (int round = 0; round < rounds; ++round) {
      deviceClock.Advance(kTickMs);
      windows.TickAll();
    }
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : windows.messageBoxes()) texts.push_back(box.text);
    return texts;
  }

  main_window::LocalTime localTime{2024, 3, 15, 9, 30, 0, 5};
  device::ManualMonotonicClock deviceClock;
  device::VirtualHidLibrary virtualLibrary{deviceClock.Source()};
  ExchangeRecorder recorder{virtualLibrary};
  // Declared before the application: the dialogs' windows belong to it.
  MemoryWindowSystem windows;
  CHID_OmbrelApp app{windows};
};

}  // namespace ombrel::testing
