// SPDX-License-Identifier: GPL-3.0-or-later
// The main dialog's measurement operations: the command of feature report
// 0x11, the collection of record reports 0x0F and 0x10, and the dropping of
// reports left over from an abandoned request.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "device/hid_constants.h"
#include "device/measurement_reports.h"
#include "main_window/main_dialog.h"
#include "measurements/patient_dialog.h"

namespace ombrel {
namespace {

// What one interrupt read brought.
struct InterruptRead {
  std::uint16_t reportSize = 0;
  std::vector<std::uint8_t> buffer;
  std::uint32_t bytesReturned = 0;
  // Status 0, or a time-out, which still delivers the reports that arrived before it.
  bool delivered = false;
};

// One read never returns more reports than the device was opened with buffers for.
std::uint32_t ReportsPerRead(device::HidLibrary& library, device::HidDevice handle) {
  return std::min(library.GetMaxReportRequest(handle), device::kInputBufferCount);
}

// One interrupt read of as many reports as the library allows.
InterruptRead ReadInterruptReports(device::HidLibrary& library, device::HidDevice handle) {
  InterruptRead read;
  read.reportSize = library.GetInputReportBufferLength(handle);
  const std::uint32_t reportCount = ReportsPerRead(library, handle);
  read.buffer.resize(static_cast<std::size_t>(read.reportSize) * reportCount);
  if (read.buffer.empty()) return read;
  const device::HidStatus status =
      library.GetInputReport_Interrupt(handle, read.buffer, reportCount, &read.bytesReturned);
  read.delivered = status == device::kHidSuccess || status == device::kHidReadTimedOut;
  return read;
}

}  // namespace

bool CHID_OmbrelDlg::SendMeasurementCommand() {
  std::vector<std::uint8_t> report(library.GetFeatureReportBufferLength(deviceHandle));
  // A report too short for its command byte (no device open) is not sent.
  if (!device::EncodeMeasurementCommand(measurementSelector, report)) return false;
  // Faithful: a failed send keeps the selector and is not retried.
  // Pinned by PatientDialogTest.AFailedCommandKeepsItsSelectorAndTheTransferWaits.
  if (library.SetFeatureReport_Control(deviceHandle, report) != device::kHidSuccess) return false;
  measurementSelector = 0;
  return true;
}

bool CHID_OmbrelDlg::SendMeasurementCommand(std::uint8_t selector) {
  measurementSelector = selector;
  return SendMeasurementCommand();
}

bool CHID_OmbrelDlg::ReadMeasurementRecords() {
  if (patientDialog == nullptr) return false;
  const InterruptRead read = ReadInterruptReports(library, deviceHandle);
  if (!read.delivered) return false;

  std::size_t taken = 0;
  device::WalkMeasurementReports(
      read.buffer, read.bytesReturned, read.reportSize,
      [this, &taken](std::uint8_t reportId, const device::MeasurementRecord& record) {
        if (patientDialog->TakeMeasurementRecord(reportId, record)) ++taken;
      });
  return taken > 0;
}

void CHID_OmbrelDlg::DropWaitingMeasurementReports() {
  const std::uint32_t reportsPerRead = ReportsPerRead(library, deviceHandle);
  if (reportsPerRead == 0) return;
  // Enough reads to empty a full set of input buffers, and one to find them
  // empty; a device that never falls silent still gets its request.
  const std::uint32_t maxReads = device::kInputBufferCount / reportsPerRead + 1;
  for (std::uint32_t reads = 0; reads < maxReads; ++reads) {
    const InterruptRead dropped = ReadInterruptReports(library, deviceHandle);
    if (!dropped.delivered || dropped.bytesReturned == 0) return;
  }
}

}  // namespace ombrel
