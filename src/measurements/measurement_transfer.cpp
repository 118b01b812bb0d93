// SPDX-License-Identifier: GPL-3.0-or-later
// The transfer cycle: request both lists, collect their records, and
// follow the device's counts as they rise and fall.
#include <string>

#include "device/hid_constants.h"
#include "main_window/main_dialog.h"
#include "measurements/patient_dialog.h"
#include "ui/resource_ids.h"

namespace ombrel {

void CHID_PatDlg::ShowDeviceCounts() {
  const device::DeviceRecord& record = mainDialog->deviceRecord;
  window().SetText(ids::kSleepInductionDeviceCount,
                   std::to_string(record.sleepInductionRecordCount));
  window().SetText(ids::kLightTherapyDeviceCount, std::to_string(record.lightTherapyRecordCount));
}

void CHID_PatDlg::StartMeasurementTransfer() {
  sleepInductionReceived = 0;
  lightTherapyReceived = 0;
  const device::DeviceRecord& record = mainDialog->deviceRecord;
  const int sleepInductionCount = record.sleepInductionRecordCount;
  const int lightTherapyCount = record.lightTherapyRecordCount;
  ShowDeviceCounts();
  // Records still waiting from a request cut short (the dialog closed during
  // its transfer) would be counted ahead of this request's own.
  mainDialog->DropWaitingMeasurementReports();
  // The device sends a whole list at each request; the lines already listed
  // arrive again at their positions.
  if (sleepInductionCount != 0) {
    sleepInductionRecords.assign(static_cast<std::size_t>(sleepInductionCount), {});
    mainDialog->SendMeasurementCommand(device::kSendSleepInductionRecords);
  }
  if (lightTherapyCount != 0) {
    lightTherapyRecords.assign(static_cast<std::size_t>(lightTherapyCount), {});
    mainDialog->SendMeasurementCommand(device::kSendLightTherapyRecords);
  }
}

void CHID_PatDlg::PollMeasurements() {
  if (!mainDialog->IsDeviceOpened()) return;
  mainDialog->ReadStatus();
  ShowDeviceCounts();

  const device::DeviceRecord& record = mainDialog->deviceRecord;
  const struct {
    int& received;
    int& listed;
    int deviceCount;
    ui::ControlId listBox;
  } lists[] = {
      {sleepInductionReceived, sleepInductionListed, record.sleepInductionRecordCount,
       ids::kSleepInductionRecordList},
      {lightTherapyReceived, lightTherapyListed, record.lightTherapyRecordCount,
       ids::kLightTherapyRecordList},
  };
  for (const auto& list : lists) {
    if (list.received < list.deviceCount && !transferInProgress) {
      transferInProgress = true;
      StartMeasurementTransfer();
    } else if (list.received > list.deviceCount) {
      // The device erased (part of) the list: start its lines afresh.
      window().ResetContent(list.listBox);
      list.received = 0;
      list.listed = 0;
      AppendMeasurementLines();
    }
  }

  if (transferInProgress) mainDialog->ReadMeasurementRecords();
  if (sleepInductionReceived == record.sleepInductionRecordCount &&
      lightTherapyReceived == record.lightTherapyRecordCount) {
    transferInProgress = false;
    AppendMeasurementLines();
  }
}

}  // namespace ombrel
