// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/transfer_timing_library.h"

#include "device/hid_constants.h"

namespace ombrel::bench {
namespace {

// The command code sits in the byte after the report ID, so a send command needs at least two
// bytes.
constexpr std::size_t kCommandByte = 1;

bool IsSendCommand(std::span<const std::uint8_t> report) {
  // The size test comes first, so report[1] is only read when it exists; a one-byte report or
  // another report ID is never a send command.
  if (report.size() <= kCommandByte || report[0] != device::kReportMeasurementCommand) return false;
  return report[kCommandByte] == device::kSendSleepInductionRecords ||
         report[kCommandByte] == device::kSendLightTherapyRecords;
}

}  // namespace

// Always true, so every call reaches the inner library; only the first send command is stamped,
// since commandSent_ is never overwritten.
bool TransferTimingLibrary::Before(device::HidCall& call) {
  // Stamped before the call: the device starts its send time as it takes the command.
  if (call.operation == device::HidOperation::SetFeatureReport_Control && !commandSent_ &&
      IsSendCommand(call.sent)) {
    commandSent_ = std::chrono::steady_clock::now();
  }
  return true;
}

void TransferTimingLibrary::After(device::HidCall& call) {
  if (call.operation != device::HidOperation::GetInputReport_Interrupt) return;
  const bool tookRecords =
      call.bytesReturned != nullptr && *call.bytesReturned > 0 && call.Answered();
  // Only the first read after the command that returned bytes, was answered and left the firmware
  // with no pending interrupt reports is stamped.
  if (commandSent_ && !lastRecordRead_ && tookRecords && firmware_.PendingInterruptReports() == 0) {
    lastRecordRead_ = std::chrono::steady_clock::now();
  }
}

}  // namespace ombrel::bench
