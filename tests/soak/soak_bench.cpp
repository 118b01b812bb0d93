// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/soak_bench.h"

#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

constexpr std::uint16_t kWideReportSize = 64;

// Only these templates count as modal for TopModal; any other shown window is passed over.
constexpr int kModalTemplates[] = {ui::kParametersDialogId, ui::kPatientDialogId,
                                   ui::kAboutDialogId};

bool IsModalTemplate(int templateId) {
  for (const int modal : kModalTemplates) {
    if (modal == templateId) return true;
  }
  return false;
}

}  // namespace

const char* BenchDevicePath(int device) {
  // Any index other than 0 gives the second path, so 2 or -1 also name the second device.
  return device == 0 ? kBenchDevicePath : kSecondDevicePath;
}

SoakBench::SoakBench(int devices) {
  for (int device = 0; device < devices; ++device) {
    device::VirtualDeviceConfig config = SaneOmbrel(BenchDevicePath(device));
    // Records arrive one per tick, so a transfer spans several polls.
    config.behaviour.recordIntervalMs = kTickMs;
    // The second speaks in 64-byte reports: every buffer follows the library's sizes.
    if (device == 1) {
      config.descriptor.outputReportSize = kWideReportSize;
      config.descriptor.inputReportSize = kWideReportSize;
      config.descriptor.featureReportSize = kWideReportSize;
    }
    virtualLibrary.AddDevice(std::move(config));
  }
}

SoakBench::~SoakBench() { DropSession(); }

void SoakBench::StartSession() {
  // Each session gets a new window system, while the library, clocks and recorder are members that
  // persist across sessions.
  windows_ = std::make_unique<MemoryWindowSystem>();
  windows_->SetWorkingDirectory(ResourceDirectory());
  app_ = std::make_unique<CHID_OmbrelApp>(*windows_);
  // The local-time source reads the member each time it is called, so a time the soak sets later
  // reaches the running application.
  app_->InitInstance({*windows_, timer, &virtualLibrary, [this] { return localTime; }});
  recorder.WatchCountdownsOf(app_->mainDialog());
  // The traffic of the start-up is taken here and its value dropped, so the first step does not
  // count it.
  recorder.TakeStepTraffic();
}

void SoakBench::DropSession() {
  // The recorder stops watching the main dialog before the application that owns that dialog is
  // destroyed.
  recorder.WatchCountdownsOf(nullptr);
  // The dialogs hand their windows back to the system, so they go first.
  app_.reset();
  windows_.reset();
}

MemoryWindow* SoakBench::WindowOf(const ui::Dialog& dialog) {
  MemoryWindow* window = windows_->WindowOf(dialog);
  // Null both when the system has no window for the dialog and when its window exists but is
  // hidden.
  return window != nullptr && window->shown() ? window : nullptr;
}

MemoryWindow* SoakBench::TopModal() {
  const std::vector<int> shown = windows_->ShownTemplateIds();
  // The scan runs from the back of the shown list, so the last listed modal wins and any non-modal
  // window after it is skipped.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    if (IsModalTemplate(*it)) return windows_->Shown(*it);
  }
  return nullptr;
}

void SoakBench::Tick() {
  // The device clock moves before the timers fire, so every handler run in TickAll sees the new
  // device time.
  deviceClock.Advance(kTickMs);
  windows_->TickAll();
}

}  // namespace ombrel::testing
