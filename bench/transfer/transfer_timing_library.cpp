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

std::uint32_t TransferTimingLibrary::GetNumHidDevices(std::uint16_t vendorId,
                                                      std::uint16_t productId) {
  return inner_.GetNumHidDevices(vendorId, productId);
}

device::HidStatus TransferTimingLibrary::GetHidString(std::uint32_t index, std::uint16_t vendorId,
                                                      std::uint16_t productId, std::uint8_t type,
                                                      std::span<char> buffer) {
  return inner_.GetHidString(index, vendorId, productId, type, buffer);
}

device::HidStatus TransferTimingLibrary::GetString(device::HidDevice device, std::uint8_t type,
                                                   std::span<char> buffer) {
  return inner_.GetString(device, type, buffer);
}

device::HidStatus TransferTimingLibrary::Open(device::HidDevice* device, std::uint32_t index,
                                              std::uint16_t vendorId, std::uint16_t productId,
                                              std::uint32_t inputBufferCount) {
  return inner_.Open(device, index, vendorId, productId, inputBufferCount);
}

void TransferTimingLibrary::SetTimeouts(device::HidDevice device, std::uint32_t getReportTimeoutMs,
                                        std::uint32_t setReportTimeoutMs) {
  inner_.SetTimeouts(device, getReportTimeoutMs, setReportTimeoutMs);
}

bool TransferTimingLibrary::IsOpened(device::HidDevice device) { return inner_.IsOpened(device); }

device::HidStatus TransferTimingLibrary::Close(device::HidDevice device) {
  return inner_.Close(device);
}

device::HidGuid TransferTimingLibrary::GetHidGuid() { return inner_.GetHidGuid(); }

device::HidStatus TransferTimingLibrary::GetHidLibraryVersion(device::HidLibraryVersion* version) {
  return inner_.GetHidLibraryVersion(version);
}

std::uint16_t TransferTimingLibrary::GetOutputReportBufferLength(device::HidDevice device) {
  return inner_.GetOutputReportBufferLength(device);
}

std::uint16_t TransferTimingLibrary::GetInputReportBufferLength(device::HidDevice device) {
  return inner_.GetInputReportBufferLength(device);
}

std::uint16_t TransferTimingLibrary::GetFeatureReportBufferLength(device::HidDevice device) {
  return inner_.GetFeatureReportBufferLength(device);
}

std::uint32_t TransferTimingLibrary::GetMaxReportRequest(device::HidDevice device) {
  return inner_.GetMaxReportRequest(device);
}

device::HidStatus TransferTimingLibrary::SetOutputReport_Interrupt(
    device::HidDevice device, std::span<const std::uint8_t> report) {
  return inner_.SetOutputReport_Interrupt(device, report);
}

device::HidStatus TransferTimingLibrary::SetFeatureReport_Control(
    device::HidDevice device, std::span<const std::uint8_t> report) {
  // Stamped before the call: the device starts its send time as it takes the command.
  if (!commandSent_ && IsSendCommand(report)) commandSent_ = std::chrono::steady_clock::now();
  return inner_.SetFeatureReport_Control(device, report);
}

device::HidStatus TransferTimingLibrary::GetInputReport_Control(device::HidDevice device,
                                                                std::span<std::uint8_t> report) {
  return inner_.GetInputReport_Control(device, report);
}

device::HidStatus TransferTimingLibrary::GetInputReport_Interrupt(device::HidDevice device,
                                                                  std::span<std::uint8_t> buffer,
                                                                  std::uint32_t reportCount,
                                                                  std::uint32_t* bytesReturned) {
  const device::HidStatus status =
      inner_.GetInputReport_Interrupt(device, buffer, reportCount, bytesReturned);
  const bool tookRecords = bytesReturned != nullptr && *bytesReturned > 0 &&
                           (status == device::kHidSuccess || status == device::kHidReadTimedOut);
  if (commandSent_ && !lastRecordRead_ && tookRecords &&
      firmware_.PendingInterruptReports() == 0) {
    lastRecordRead_ = std::chrono::steady_clock::now();
  }
  return status;
}

}  // namespace ombrel::bench
