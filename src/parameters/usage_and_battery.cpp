// SPDX-License-Identifier: GPL-3.0-or-later
// The right half of the parameters dialog: usage times, battery counters
// and their resets.
#include <string>

#include "main_window/main_dialog.h"
#include "core/counter_resets.h"
#include "parameters/parameters_dialog.h"
#include "core/usage_time_text.h"
#include "ui/resource_ids.h"

namespace ombrel {
namespace {

constexpr int kHighestPercent = 100;
constexpr int kLowestMinimumPercent = 1;

}  // namespace

void CHID_SetDlg::RefreshUsageTimes() {
  const device::DeviceRecord& record = mainDialog->deviceRecord;
  window().SetText(
      ids::kSleepInductionUsageText,
      parameters::FormatUsageTime(record.sleepInductionUsageDays, record.sleepInductionUsageHours,
                                  record.sleepInductionUsageMinutes));
  window().SetText(
      ids::kLightTherapyUsageText,
      parameters::FormatUsageTime(record.lightTherapyUsageDays, record.lightTherapyUsageHours,
                                  record.lightTherapyUsageMinutes));
}

void CHID_SetDlg::RefreshBatteryAndIntensity() {
  const device::DeviceRecord& record = mainDialog->deviceRecord;
  window().SetText(ids::kIntensityMinEdit, std::to_string(record.intensityMinPercent));
  window().SetText(ids::kIntensityMaxEdit, std::to_string(record.intensityMaxPercent));
  window().SetText(ids::kConnectionCountText, std::to_string(record.batteryConnectionCount));
  window().SetText(ids::kFullChargeCountText, std::to_string(record.batteryFullChargeCount));
  // The minimum never exceeds the maximum: each spin stops at the other's value.
  window().SetRange(ids::kIntensityMinSpin, kLowestMinimumPercent, record.intensityMaxPercent);
  window().SetRange(ids::kIntensityMaxSpin, record.intensityMinPercent, kHighestPercent);
}

void CHID_SetDlg::OnUsageResetClicked() {
  // The texts show what the device reports after its reset, not a local zero.
  if (parameters::ResetUsageCounters(*mainDialog)) RefreshUsageTimes();
}

void CHID_SetDlg::OnBatteryResetClicked() {
  if (parameters::ResetBatteryCounters(mainDialog->deviceRecord, *mainDialog)) {
    RefreshBatteryAndIntensity();
  }
}

}  // namespace ombrel
