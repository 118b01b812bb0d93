// SPDX-License-Identifier: GPL-3.0-or-later
// The patient dialog: message map, opening, the list lines and the erase buttons.
#include "measurements/patient_dialog.h"

#include <cstddef>
#include <string>

#include "device/hid_constants.h"
#include "main_window/main_dialog.h"
#include "core/measurement_buffer.h"
#include "core/measurement_line.h"
#include "ui/dialog_template.h"
#include "ui/resource_ids.h"

namespace ombrel {
namespace {

using ui::Notify;

constexpr ui::MessageEntry<CHID_PatDlg> kPatientDialogMessages[] = {
    {Notify::Clicked, ids::kDataButton, &CHID_PatDlg::PollMeasurements},
    {Notify::Clicked, ids::kEraseSleepInductionButton, &CHID_PatDlg::EraseSleepInductionRecords},
    {Notify::Clicked, ids::kEraseLightTherapyButton, &CHID_PatDlg::EraseLightTherapyRecords},
    {Notify::Clicked, ids::kEllipsisButton, &CHID_PatDlg::OnEllipsisClicked},
    {Notify::Clicked, ids::kHistoryButton, &CHID_PatDlg::OnHistoryClicked},
};

// Appends the lines from `listed` up to `received`, numbered from 1.
void AppendLines(ui::Window& window, ui::ControlId listBox,
                 const std::vector<device::MeasurementRecord>& records, int received, int& listed) {
  while (listed < received && static_cast<std::size_t>(listed) < records.size()) {
    window.AddString(listBox, measurements::FormatMeasurementLine(
                                  listed + 1, records[static_cast<std::size_t>(listed)]));
    ++listed;
  }
}

}  // namespace

CHID_PatDlg::CHID_PatDlg(ui::WindowSystem& windows) : ui::Dialog(windows, ui::kPatientDialogId) {}

bool CHID_PatDlg::OnInitDialog() {
  window().SetText(ids::kSleepInductionDeviceCount, std::to_string(sleepInductionCountExchanged));
  window().SetText(ids::kLightTherapyDeviceCount, std::to_string(lightTherapyCountExchanged));
  // The list boxes start empty, so every record is listed again from line 1.
  sleepInductionReceived = 0;
  lightTherapyReceived = 0;
  sleepInductionListed = 0;
  lightTherapyListed = 0;
  // A transfer left over from an earlier opening would wait for records the
  // device may already have sent; the lists are asked for afresh once the
  // device has finished answering the earlier request (DeviceAnswer).
  transferInProgress = false;
  // The archive's confirmations are per opening: the device may be another.
  sleepInductionArchived = {};
  lightTherapyArchived = {};
  pendingArchiveLists.clear();
  archiveProblemShown = false;
  sharedSerialChecked = false;
  serialShared = false;
  archiveIdentity.clear();
  clockCenturyAtOpening = mainDialog->deviceRecord.clockCentury;
  window().SetTimer(ids::kPatientTimer, ids::kTimerPeriodMs);
  // A disconnection ends the dialog through this handle.
  mainDialog->patientDialogWindow = GetSafeWindow();
  return true;
}

void CHID_PatDlg::OnNotify(ui::Notify code, ui::ControlId id) {
  ui::DispatchMessage(kPatientDialogMessages, *this, code, id);
}

void CHID_PatDlg::OnTimer(int timerId) {
  if (timerId != ids::kPatientTimer) return;
  TakeArchiveOutcomes();
  PollMeasurements();
}

void CHID_PatDlg::OnDestroy() {
  window().KillTimer(ids::kPatientTimer);
  if (mainDialog->patientDialogWindow == GetSafeWindow()) mainDialog->patientDialogWindow = nullptr;
}

void CHID_PatDlg::AppendMeasurementLines() {
  const int sleepInductionListedBefore = sleepInductionListed;
  const int lightTherapyListedBefore = lightTherapyListed;
  window().SetText(ids::kSleepInductionReceivedCount, std::to_string(sleepInductionReceived));
  window().SetText(ids::kLightTherapyReceivedCount, std::to_string(lightTherapyReceived));
  AppendLines(window(), ids::kSleepInductionRecordList, sleepInductionRecords,
              sleepInductionReceived, sleepInductionListed);
  AppendLines(window(), ids::kLightTherapyRecordList, lightTherapyRecords, lightTherapyReceived,
              lightTherapyListed);
  SubmitCompletedLists(sleepInductionListedBefore, lightTherapyListedBefore);
}

bool CHID_PatDlg::TakeMeasurementRecord(std::uint8_t reportId,
                                        const device::MeasurementRecord& record) {
  if (reportId == device::kReportSleepInductionRecord) {
    measurements::StoreReceivedRecord(sleepInductionRecords, sleepInductionReceived, record);
    return true;
  }
  if (reportId == device::kReportLightTherapyRecord) {
    measurements::StoreReceivedRecord(lightTherapyRecords, lightTherapyReceived, record);
    return true;
  }
  return false;
}

// The list box empties once the device reports the smaller count.
void CHID_PatDlg::EraseSleepInductionRecords() {
  if (!MayErase(history::Programme::SleepInduction)) return;
  if (mainDialog->SendMeasurementCommand(device::kEraseSleepInductionRecords)) {
    NoteErased(history::Programme::SleepInduction);
  }
}

void CHID_PatDlg::EraseLightTherapyRecords() {
  if (!MayErase(history::Programme::LightTherapy)) return;
  if (mainDialog->SendMeasurementCommand(device::kEraseLightTherapyRecords)) {
    NoteErased(history::Programme::LightTherapy);
  }
}

}  // namespace ombrel
