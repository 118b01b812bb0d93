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
    if (mainDialog->SendMeasurementCommand(device::kSendSleepInductionRecords)) {
      Answer().stream.Requested(history::Programme::SleepInduction, sleepInductionCount);
    }
  }
  if (lightTherapyCount != 0) {
    lightTherapyRecords.assign(static_cast<std::size_t>(lightTherapyCount), {});
    if (mainDialog->SendMeasurementCommand(device::kSendLightTherapyRecords)) {
      Answer().stream.Requested(history::Programme::LightTherapy, lightTherapyCount);
    }
  }
  transferCountsAtStart = {sleepInductionCount, lightTherapyCount};
}

void CHID_PatDlg::PollMeasurements() {
  if (!mainDialog->IsDeviceOpened()) return;
  mainDialog->ReadStatus();
  ShowDeviceCounts();
  CheckSharedSerial();

  // A request cut short may still be answered: its records are dropped until
  // the device has fallen quiet, and only then are the lists asked for again.
  if (!transferInProgress && !Answer().stream.Settled()) {
    const auto dropped = mainDialog->DrainMeasurementRecords();
    Answer().stream.Polled(dropped[0], dropped[1]);
    if (!Answer().stream.Settled()) return;
  }

  const device::DeviceRecord& record = mainDialog->deviceRecord;
  const struct {
    history::Programme programme;
    int& received;
    int& listed;
    int deviceCount;
    ui::ControlId listBox;
  } lists[] = {
      {history::Programme::SleepInduction, sleepInductionReceived, sleepInductionListed,
       record.sleepInductionRecordCount, ids::kSleepInductionRecordList},
      {history::Programme::LightTherapy, lightTherapyReceived, lightTherapyListed,
       record.lightTherapyRecordCount, ids::kLightTherapyRecordList},
  };
  for (const auto& list : lists) {
    if (list.received < list.deviceCount && !transferInProgress) {
      transferInProgress = true;
      StartMeasurementTransfer();
    } else if (list.received > list.deviceCount || list.listed > list.deviceCount) {
      // The device erased (part of) the list: start its lines afresh. Lines
      // listed by an earlier transfer count too, as a new one starts at 0.
      window().ResetContent(list.listBox);
      list.received = 0;
      list.listed = 0;
      Answer().stream.Erased(list.programme);
      ForgetFirstRecord(list.programme);
      AppendMeasurementLines();
    }
  }

  if (transferInProgress) {
    const int sleepInductionBefore = sleepInductionReceived;
    const int lightTherapyBefore = lightTherapyReceived;
    mainDialog->ReadMeasurementRecords();
    Answer().stream.Polled(sleepInductionReceived - sleepInductionBefore,
                        lightTherapyReceived - lightTherapyBefore);
    if (StrayRecordsArrived()) {
      RestartAfterStrayRecords();
      return;
    }
    NoteFirstRecords();
    if (NewUsesRecordedDuringTheTransfer()) {
      // The device answered with the lists as they were: ask for them again.
      transferInProgress = false;
      sleepInductionReceived = 0;
      lightTherapyReceived = 0;
      Answer().stream.Completed();
      return;
    }
  }
  if (sleepInductionReceived == record.sleepInductionRecordCount &&
      lightTherapyReceived == record.lightTherapyRecordCount) {
    if (transferInProgress && !ListsStartWithTheDevicesFirstRecords()) {
      RestartAfterStrayRecords();
      return;
    }
    if (transferInProgress) Answer().stream.Completed();
    transferInProgress = false;
    AppendMeasurementLines();
  }
}

}  // namespace ombrel
