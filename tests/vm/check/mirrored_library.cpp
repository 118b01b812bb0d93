#include "mirrored_library.h"

namespace ombrel::vmcheck {

using device::HidDevice;
using device::HidStatus;

std::uint32_t MirroredLibrary::GetNumHidDevices(std::uint16_t vendorId, std::uint16_t productId) {
  return inner_.GetNumHidDevices(vendorId, productId);
}

HidStatus MirroredLibrary::GetHidString(std::uint32_t index, std::uint16_t vendorId,
                                        std::uint16_t productId, std::uint8_t type,
                                        std::span<char> buffer) {
  return inner_.GetHidString(index, vendorId, productId, type, buffer);
}

HidStatus MirroredLibrary::GetString(HidDevice device, std::uint8_t type, std::span<char> buffer) {
  return inner_.GetString(device, type, buffer);
}

HidStatus MirroredLibrary::Open(HidDevice* device, std::uint32_t index, std::uint16_t vendorId,
                                std::uint16_t productId, std::uint32_t inputBufferCount) {
  return inner_.Open(device, index, vendorId, productId, inputBufferCount);
}

void MirroredLibrary::SetTimeouts(HidDevice device, std::uint32_t getReportTimeoutMs,
                                  std::uint32_t setReportTimeoutMs) {
  inner_.SetTimeouts(device, getReportTimeoutMs, setReportTimeoutMs);
}

bool MirroredLibrary::IsOpened(HidDevice device) { return inner_.IsOpened(device); }

HidStatus MirroredLibrary::Close(HidDevice device) { return inner_.Close(device); }

device::HidGuid MirroredLibrary::GetHidGuid() { return inner_.GetHidGuid(); }

HidStatus MirroredLibrary::GetHidLibraryVersion(device::HidLibraryVersion* version) {
  return inner_.GetHidLibraryVersion(version);
}

std::uint16_t MirroredLibrary::GetOutputReportBufferLength(HidDevice device) {
  return inner_.GetOutputReportBufferLength(device);
}

std::uint16_t MirroredLibrary::GetInputReportBufferLength(HidDevice device) {
  return inner_.GetInputReportBufferLength(device);
}

std::uint16_t MirroredLibrary::GetFeatureReportBufferLength(HidDevice device) {
  return inner_.GetFeatureReportBufferLength(device);
}

std::uint32_t MirroredLibrary::GetMaxReportRequest(HidDevice device) {
  return inner_.GetMaxReportRequest(device);
}

HidStatus MirroredLibrary::SetOutputReport_Interrupt(HidDevice device,
                                                     std::span<const std::uint8_t> report) {
  const HidStatus status = inner_.SetOutputReport_Interrupt(device, report);
  if (status == device::kHidSuccess) model_.HandleOutputReport(report);
  return status;
}

HidStatus MirroredLibrary::SetFeatureReport_Control(HidDevice device,
                                                    std::span<const std::uint8_t> report) {
  const HidStatus status = inner_.SetFeatureReport_Control(device, report);
  if (status == device::kHidSuccess) model_.HandleFeatureReport(report);
  return status;
}

HidStatus MirroredLibrary::GetInputReport_Control(HidDevice device,
                                                  std::span<std::uint8_t> report) {
  return inner_.GetInputReport_Control(device, report);
}

HidStatus MirroredLibrary::GetInputReport_Interrupt(HidDevice device,
                                                    std::span<std::uint8_t> buffer,
                                                    std::uint32_t reportCount,
                                                    std::uint32_t* bytesReturned) {
  return inner_.GetInputReport_Interrupt(device, buffer, reportCount, bytesReturned);
}

}  // namespace ombrel::vmcheck
