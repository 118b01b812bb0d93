// The main dialog's two measurement operations: the command of feature
// report 0x11 and the collection of record reports 0x0F and 0x10.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "device/hid_constants.h"
#include "device/measurement_reports.h"
#include "main_window/main_dialog.h"
#include "measurements/patient_dialog.h"

namespace ombrel {

bool CHID_OmbrelDlg::SendMeasurementCommand() {
  std::vector<std::uint8_t> report(library.GetFeatureReportBufferLength(deviceHandle));
  // A report too short for its command byte (no device open) is not sent.
  if (!device::EncodeMeasurementCommand(measurementSelector, report)) return false;
  if (library.SetFeatureReport_Control(deviceHandle, report) != device::kHidSuccess) return false;
  measurementSelector = 0;
  return true;
}

bool CHID_OmbrelDlg::ReadMeasurementRecords() {
  if (patientDialog == nullptr) return false;
  const std::uint16_t reportSize = library.GetInputReportBufferLength(deviceHandle);
  // One read never returns more reports than the device was opened with buffers for.
  const std::uint32_t reportCount =
      std::min(library.GetMaxReportRequest(deviceHandle), device::kInputBufferCount);
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(reportSize) * reportCount);
  if (buffer.empty()) return false;

  std::uint32_t bytesReturned = 0;
  const device::HidStatus status =
      library.GetInputReport_Interrupt(deviceHandle, buffer, reportCount, &bytesReturned);
  // A time-out still delivers the reports that arrived before it.
  if (status != device::kHidSuccess && status != device::kHidReadTimedOut) return false;

  std::size_t taken = 0;
  device::WalkMeasurementReports(
      buffer, bytesReturned, reportSize,
      [this, &taken](std::uint8_t reportId, const device::MeasurementRecord& record) {
        if (patientDialog->TakeMeasurementRecord(reportId, record)) ++taken;
      });
  return taken > 0;
}

}  // namespace ombrel
