// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/transfer_timing_library.h"

#include "device/hid_constants.h"

namespace ombrel::bench {
namespace {

constexpr std::size_t kCommandByte = 1;

bool IsSendCommand(std::span<const std::uint8_t> report) {
  if (report.size() <= kCommandByte || report[0] != device::kReportMeasurementCommand) return false;
  return report[kCommandByte] == device::kSendSleepInductionRecords ||
         report[kCommandByte] == device::kSendLightTherapyRecords;
}

}  // namespace

device::HidStatus TransferTimingLibrary::SetFeatureReport_Control(
    device::HidDevice device, std::span<const std::uint8_t> report) {
  // Stamped before the call: the device starts its send time as it takes the command.
  if (!commandSent_ && IsSendCommand(report)) commandSent_ = std::chrono::steady_clock::now();
  return ForwardingHidLibrary::SetFeatureReport_Control(device, report);
}

device::HidStatus TransferTimingLibrary::GetInputReport_Interrupt(device::HidDevice device,
                                                                  std::span<std::uint8_t> buffer,
                                                                  std::uint32_t reportCount,
                                                                  std::uint32_t* bytesReturned) {
  const device::HidStatus status =
      ForwardingHidLibrary::GetInputReport_Interrupt(device, buffer, reportCount, bytesReturned);
  const bool tookRecords = bytesReturned != nullptr && *bytesReturned > 0 &&
                           (status == device::kHidSuccess || status == device::kHidReadTimedOut);
  if (commandSent_ && !lastRecordRead_ && tookRecords &&
      firmware_.PendingInterruptReports() == 0) {
    lastRecordRead_ = std::chrono::steady_clock::now();
  }
  return status;
}

}  // namespace ombrel::bench
