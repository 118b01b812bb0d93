// SPDX-License-Identifier: GPL-3.0-or-later
// The patient dialog (138, modal): downloads, lists and erases the two
// measurement lists.
#pragma once

#include <cstdint>
#include <vector>

#include "device/measurement_reports.h"
#include "ui/dialog.h"

namespace ombrel {

class CHID_OmbrelDlg;

class CHID_PatDlg : public ui::Dialog {
 public:
  explicit CHID_PatDlg(ui::WindowSystem& windows);

  bool OnInitDialog() override;
  void OnNotify(ui::Notify code, ui::ControlId id) override;
  void OnTimer(int timerId) override;
  int TicksUntilWork(int timerId) override;
  void OnDestroy() override;

  void StartMeasurementTransfer();
  void ShowDeviceCounts();
  void PollMeasurements();
  void EraseSleepInductionRecords();
  void EraseLightTherapyRecords();
  void AppendMeasurementLines();
  // Handler of the hidden button "...": does nothing.
  void OnEllipsisClicked() {}

  // Keeps one record that arrived in an interrupt report, in the list its
  // report ID names; other IDs are ignored. Returns whether it was kept.
  bool TakeMeasurementRecord(std::uint8_t reportId, const device::MeasurementRecord& record);

  CHID_OmbrelDlg* mainDialog = nullptr;

  // Transfer state; lives as long as the dialog object.
  std::vector<device::MeasurementRecord> sleepInductionRecords;
  std::vector<device::MeasurementRecord> lightTherapyRecords;
  bool transferInProgress = false;
  int sleepInductionReceived = 0;
  int lightTherapyReceived = 0;
  int sleepInductionListed = 0;
  int lightTherapyListed = 0;

  // Exchanged with the texts 1134 and 1135 at opening; nothing else uses them.
  int sleepInductionCountExchanged = 0;
  int lightTherapyCountExchanged = 0;
};

}  // namespace ombrel
