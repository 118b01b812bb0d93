// SPDX-License-Identifier: GPL-3.0-or-later
// A device library that records the reports it is given and answers input
// report requests from a table, to show the bytes on the wire.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "device/hid_constants.h"
#include "device/no_device_hid_library.h"

namespace ombrel::device::testing {

using Bytes = std::vector<std::uint8_t>;

class RecordingHidLibrary : public NoDeviceHidLibrary {
 public:
  std::uint16_t outputReportSize = 8;
  std::uint16_t inputReportSize = 8;
  std::uint16_t featureReportSize = 8;
  // The status every report transfer answers.
  HidStatus transferStatus = kHidSuccess;
  // Bytes 1.. of the input report of each ID.
  std::map<std::uint8_t, Bytes> inputPayloads;

  std::vector<Bytes> sentReports;    // output and feature reports, whole
  std::vector<Bytes> inputRequests;  // input report buffers as handed in
  int TransferCount() const { return static_cast<int>(sentReports.size() + inputRequests.size()); }

 protected:
  void Answer(HidCall& call) override {
    call.status = kHidSuccess;
    switch (call.operation) {
      case HidOperation::IsOpened:
        call.value = 1;
        return;
      case HidOperation::Close:
      case HidOperation::GetHidLibraryVersion:
        return;
      case HidOperation::GetOutputReportBufferLength:
        call.value = outputReportSize;
        return;
      case HidOperation::GetInputReportBufferLength:
        call.value = inputReportSize;
        return;
      case HidOperation::GetFeatureReportBufferLength:
        call.value = featureReportSize;
        return;
      case HidOperation::GetMaxReportRequest:
        call.value = 1;
        return;
      case HidOperation::SetOutputReport_Interrupt:
      case HidOperation::SetFeatureReport_Control:
        sentReports.emplace_back(call.sent.begin(), call.sent.end());
        call.status = transferStatus;
        return;
      case HidOperation::GetInputReport_Control:
        AnswerInputReport(call);
        return;
      case HidOperation::GetInputReport_Interrupt:
        FailInterruptRead(call);
        return;
      default:
        AnswerNoDevice(call);
        return;
    }
  }

 private:
  // Fills the buffer even when failing, as a library may leave half a
  // transfer behind: only the caller's status check protects the record.
  void AnswerInputReport(HidCall& call) {
    const auto report = call.buffer;
    inputRequests.emplace_back(report.begin(), report.end());
    const auto payload = inputPayloads.find(report.empty() ? 0 : report[0]);
    if (payload != inputPayloads.end() && !report.empty()) {
      const std::size_t count = std::min(payload->second.size(), report.size() - 1);
      std::copy_n(payload->second.begin(), count, report.begin() + 1);
    }
    call.status = transferStatus;
  }
  // Fails, leaving a counted buffer of sleep-induction records behind.
  void FailInterruptRead(HidCall& call) {
    const std::size_t slot = std::max<std::size_t>(inputReportSize, 1);
    for (std::size_t at = 0; at < call.buffer.size(); ++at) {
      call.buffer[at] = at % slot == 0 ? kReportSleepInductionRecord : std::uint8_t{0x2A};
    }
    if (call.bytesReturned != nullptr) {
      *call.bytesReturned = static_cast<std::uint32_t>(call.buffer.size());
    }
    call.status = kHidDeviceError;
  }
};

}  // namespace ombrel::device::testing
