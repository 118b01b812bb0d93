// SPDX-License-Identifier: GPL-3.0-or-later
// The main dialog's measurement operations: the command of feature report
// 0x11, the collection of record reports 0x0F and 0x10, and the dropping of
// reports left over from an abandoned request.
#include <cstddef>
#include <cstdint>

#include "device/hid_constants.h"
#include "device/measurement_exchange.h"
#include "main_window/main_dialog.h"
#include "measurements/patient_dialog.h"

namespace ombrel {

bool CHID_OmbrelDlg::SendMeasurementCommand() {
  // Faithful: a failed send keeps the selector and is not retried.
  // Pinned by PatientDialogTest.AFailedCommandKeepsItsSelectorAndTheTransferWaits.
  if (!device::SendMeasurementCommand(library, deviceHandle, measurementSelector)) return false;
  measurementSelector = 0;
  return true;
}

bool CHID_OmbrelDlg::SendMeasurementCommand(std::uint8_t selector) {
  measurementSelector = selector;
  return SendMeasurementCommand();
}

bool CHID_OmbrelDlg::ReadMeasurementRecords() {
  if (patientDialog == nullptr) return false;
  std::size_t taken = 0;
  device::ReadMeasurementReports(
      library, deviceHandle,
      [this, &taken](std::uint8_t reportId, const device::MeasurementRecord& record) {
        if (patientDialog->TakeMeasurementRecord(reportId, record)) ++taken;
      });
  return taken > 0;
}

std::array<int, 2> CHID_OmbrelDlg::DrainMeasurementRecords() {
  std::array<int, 2> dropped{};
  device::ReadMeasurementReports(
      library, deviceHandle, [&dropped](std::uint8_t reportId, const device::MeasurementRecord&) {
        if (reportId == device::kReportSleepInductionRecord) ++dropped[0];
        if (reportId == device::kReportLightTherapyRecord) ++dropped[1];
      });
  return dropped;
}

void CHID_OmbrelDlg::DropWaitingMeasurementReports() {
  device::DropWaitingMeasurementReports(library, deviceHandle);
}

}  // namespace ombrel
