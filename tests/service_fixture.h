// The service dialogs on the bench: the real application with its main
// dialog on the in-memory window system, a virtual Ombrel behind a library
// that records what the tool sends, and a clock the test advances.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "device/hid_constants.h"
#include "device/virtual/monotonic_clock.h"
#include "device/virtual/virtual_hid_library.h"
#include "main_window/application.h"
#include "main_window/local_time.h"
#include "support/memory_window.h"
#include "support/memory_window_system.h"
#include "ui/resource_ids.h"

namespace ombrel::testing {

// One report the tool sent, as the library received it.
struct SentReport {
  enum class Kind { Output, Feature };
  Kind kind;
  std::vector<std::uint8_t> bytes;

  std::uint8_t id() const { return bytes.empty() ? 0 : bytes[0]; }
  std::uint8_t at(std::size_t position) const {
    return position < bytes.size() ? bytes[position] : 0;
  }
};

// The virtual library seen through a recorder: every report the tool sends
// is kept, and a test may alter what comes back.
class RecordingLibrary final : public device::HidLibrary {
 public:
  explicit RecordingLibrary(device::HidLibrary& inner) : inner_(inner) {}

  std::vector<SentReport> sent;
  // Runs on every input report the device answered.
  std::function<void(std::span<std::uint8_t> report)> alterInputReport;
  // Replaces the byte count of every interrupt read the device answered.
  std::optional<std::uint32_t> claimedInterruptBytes;
  // The status of every interrupt read, in order.
  std::vector<device::HidStatus> interruptStatuses;

  std::vector<std::uint8_t> SentIds() const {
    std::vector<std::uint8_t> ids;
    for (const auto& report : sent) ids.push_back(report.id());
    return ids;
  }
  std::vector<SentReport> SentWithId(std::uint8_t id) const {
    std::vector<SentReport> matching;
    for (const auto& report : sent) {
      if (report.id() == id) matching.push_back(report);
    }
    return matching;
  }

  std::uint32_t GetNumHidDevices(std::uint16_t vendorId, std::uint16_t productId) override {
    return inner_.GetNumHidDevices(vendorId, productId);
  }
  device::HidStatus GetHidString(std::uint32_t index, std::uint16_t vendorId,
                                 std::uint16_t productId, std::uint8_t type,
                                 std::span<char> buffer) override {
    return inner_.GetHidString(index, vendorId, productId, type, buffer);
  }
  device::HidStatus GetString(device::HidDevice device, std::uint8_t type,
                              std::span<char> buffer) override {
    return inner_.GetString(device, type, buffer);
  }
  device::HidStatus Open(device::HidDevice* device, std::uint32_t index, std::uint16_t vendorId,
                         std::uint16_t productId, std::uint32_t inputBufferCount) override {
    return inner_.Open(device, index, vendorId, productId, inputBufferCount);
  }
  void SetTimeouts(device::HidDevice device, std::uint32_t getReportTimeoutMs,
                   std::uint32_t setReportTimeoutMs) override {
    inner_.SetTimeouts(device, getReportTimeoutMs, setReportTimeoutMs);
  }
  bool IsOpened(device::HidDevice device) override { return inner_.IsOpened(device); }
  device::HidStatus Close(device::HidDevice device) override { return inner_.Close(device); }
  device::HidGuid GetHidGuid() override { return inner_.GetHidGuid(); }
  device::HidStatus GetHidLibraryVersion(device::HidLibraryVersion* version) override {
    return inner_.GetHidLibraryVersion(version);
  }
  std::uint16_t GetOutputReportBufferLength(device::HidDevice device) override {
    return inner_.GetOutputReportBufferLength(device);
  }
  std::uint16_t GetInputReportBufferLength(device::HidDevice device) override {
    return inner_.GetInputReportBufferLength(device);
  }
  std::uint16_t GetFeatureReportBufferLength(device::HidDevice device) override {
    return inner_.GetFeatureReportBufferLength(device);
  }
  std::uint32_t GetMaxReportRequest(device::HidDevice device) override {
    return inner_.GetMaxReportRequest(device);
  }
  device::HidStatus SetOutputReport_Interrupt(device::HidDevice device,
                                              std::span<const std::uint8_t> report) override {
    sent.push_back({SentReport::Kind::Output, {report.begin(), report.end()}});
    return inner_.SetOutputReport_Interrupt(device, report);
  }
  device::HidStatus SetFeatureReport_Control(device::HidDevice device,
                                             std::span<const std::uint8_t> report) override {
    sent.push_back({SentReport::Kind::Feature, {report.begin(), report.end()}});
    return inner_.SetFeatureReport_Control(device, report);
  }
  device::HidStatus GetInputReport_Control(device::HidDevice device,
                                           std::span<std::uint8_t> report) override {
    const device::HidStatus status = inner_.GetInputReport_Control(device, report);
    if (status == device::kHidSuccess && alterInputReport) alterInputReport(report);
    return status;
  }
  device::HidStatus GetInputReport_Interrupt(device::HidDevice device,
                                             std::span<std::uint8_t> buffer,
                                             std::uint32_t reportCount,
                                             std::uint32_t* bytesReturned) override {
    const device::HidStatus status =
        inner_.GetInputReport_Interrupt(device, buffer, reportCount, bytesReturned);
    interruptStatuses.push_back(status);
    const bool answered = status == device::kHidSuccess || status == device::kHidReadTimedOut;
    if (answered && claimedInterruptBytes) *bytesReturned = *claimedInterruptBytes;
    return status;
  }

 private:
  device::HidLibrary& inner_;
};

inline constexpr char kBenchDevicePath[] = "/dev/hidraw-virtual-bench";
inline constexpr int kTickMs = ids::kTimerPeriodMs;

// A sane Ombrel: each test copies it and changes what it is about.
inline device::VirtualDeviceConfig SaneOmbrel() {
  device::VirtualDeviceConfig config;
  config.descriptor.path = kBenchDevicePath;
  return config;
}

// The committed resources, so the hardware test finds its pictures.
inline std::filesystem::path ResourceDirectory() {
  if (const char* source = std::getenv("OMBREL_SOURCE_DIR")) {
    return std::filesystem::path(source) / "resources";
  }
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "resources";
}

class ServiceFixture : public ::testing::Test {
 protected:
  ServiceFixture() { windows.SetWorkingDirectory(ResourceDirectory()); }

  // Starts the application with `config` plugged in and connects to it
  // through the device list, as the user does.
  void StartConnected(device::VirtualDeviceConfig config = SaneOmbrel()) {
    StartWith(std::move(config));
    ASSERT_TRUE(Main().Choose(ids::kDeviceList, 0));
    ASSERT_EQ(main().connected, 1);
    recorder.sent.clear();
  }

  // Starts the application with `config` plugged in, not connected.
  void StartWith(device::VirtualDeviceConfig config = SaneOmbrel()) {
    ASSERT_TRUE(virtualLibrary.AddDevice(std::move(config)));
    app.InitInstance({windows, recorder, &virtualLibrary, [this] { return localTime; }});
    ASSERT_NE(windows.WindowOf(main()), nullptr);
  }

  CHID_OmbrelDlg& main() { return *app.mainDialog(); }
  device::DeviceRecord& record() { return main().deviceRecord; }
  MemoryWindow& Main() { return *windows.WindowOf(main()); }
  device::VirtualOmbrel& Firmware() { return *virtualLibrary.Firmware(kBenchDevicePath); }
  device::DeviceFaults& Faults() { return *virtualLibrary.Faults(kBenchDevicePath); }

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
  RecordingLibrary recorder{virtualLibrary};
  // Declared before the application: the dialogs' windows belong to it.
  MemoryWindowSystem windows;
  CHID_OmbrelApp app{windows};
};

}  // namespace ombrel::testing
