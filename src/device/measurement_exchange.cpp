// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/measurement_exchange.h"

#include <algorithm>
#include <vector>

#include "device/hid_constants.h"

namespace ombrel::device {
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
std::uint32_t ReportsPerRead(HidLibrary& library, HidDevice device) {
  return std::min(library.GetMaxReportRequest(device), kInputBufferCount);
}

InterruptRead ReadInterruptReports(HidLibrary& library, HidDevice device) {
  InterruptRead read;
  read.reportSize = library.GetInputReportBufferLength(device);
  const std::uint32_t reportCount = ReportsPerRead(library, device);
  read.buffer.resize(static_cast<std::size_t>(read.reportSize) * reportCount);
  if (read.buffer.empty()) return read;
  const HidStatus status =
      library.GetInputReport_Interrupt(device, read.buffer, reportCount, &read.bytesReturned);
  read.delivered = status == kHidSuccess || status == kHidReadTimedOut;
  return read;
}

}  // namespace

bool SendMeasurementCommand(HidLibrary& library, HidDevice device, std::uint8_t command) {
  std::vector<std::uint8_t> report(library.GetFeatureReportBufferLength(device));
  // A report too short for its command byte (no device open) is not sent.
  if (!EncodeMeasurementCommand(command, report)) return false;
  return library.SetFeatureReport_Control(device, report) == kHidSuccess;
}

bool ReadMeasurementReports(HidLibrary& library, HidDevice device, const MeasurementSink& sink,
                            std::uint32_t* bytesReturned) {
  const InterruptRead read = ReadInterruptReports(library, device);
  if (bytesReturned != nullptr) *bytesReturned = read.delivered ? read.bytesReturned : 0;
  if (!read.delivered) return false;
  WalkMeasurementReports(read.buffer, read.bytesReturned, read.reportSize, sink);
  return true;
}

void DropWaitingMeasurementReports(HidLibrary& library, HidDevice device) {
  const std::uint32_t reportsPerRead = ReportsPerRead(library, device);
  if (reportsPerRead == 0) return;
  // Enough reads to empty a full set of input buffers, and one to find them
  // empty; a device that never falls silent still gets its request.
  const std::uint32_t maxReads = kInputBufferCount / reportsPerRead + 1;
  for (std::uint32_t reads = 0; reads < maxReads; ++reads) {
    const InterruptRead dropped = ReadInterruptReports(library, device);
    if (!dropped.delivered || dropped.bytesReturned == 0) return;
  }
}

}  // namespace ombrel::device
