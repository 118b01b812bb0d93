// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/forwarding/forwarding_hid_library.h"

namespace ombrel::device {

// Forwards to inner_ with the arguments as given and returns its result unchanged; nothing is
// checked, cached or translated here, so the count comes from the inner library alone.
std::uint32_t ForwardingHidLibrary::GetNumHidDevices(std::uint16_t vendorId,
                                                     std::uint16_t productId) {
  return inner_.GetNumHidDevices(vendorId, productId);
}

// The caller's buffer goes through as a span, so inner_ writes straight into it and the span's
// size is the only limit.
HidStatus ForwardingHidLibrary::GetHidString(std::uint32_t index, std::uint16_t vendorId,
                                             std::uint16_t productId, std::uint8_t type,
                                             std::span<char> buffer) {
  return inner_.GetHidString(index, vendorId, productId, type, buffer);
}

// Like GetHidString, but for an opened handle instead of an index and IDs.
HidStatus ForwardingHidLibrary::GetString(HidDevice device, std::uint8_t type,
                                          std::span<char> buffer) {
  return inner_.GetString(device, type, buffer);
}

// inner_ writes the handle through `device`; this layer keeps no copy, so each later call needs
// the handle passed back.
HidStatus ForwardingHidLibrary::Open(HidDevice* device, std::uint32_t index,
                                     std::uint16_t vendorId, std::uint16_t productId,
                                     std::uint32_t inputBufferCount) {
  return inner_.Open(device, index, vendorId, productId, inputBufferCount);
}

// Returns nothing because the inner call gives no status to pass on.
void ForwardingHidLibrary::SetTimeouts(HidDevice device, std::uint32_t getReportTimeoutMs,
                                       std::uint32_t setReportTimeoutMs) {
  inner_.SetTimeouts(device, getReportTimeoutMs, setReportTimeoutMs);
}

bool ForwardingHidLibrary::IsOpened(HidDevice device) { return inner_.IsOpened(device); }

HidStatus ForwardingHidLibrary::Close(HidDevice device) { return inner_.Close(device); }

HidGuid ForwardingHidLibrary::GetHidGuid() { return inner_.GetHidGuid(); }

// inner_ fills `version`, and its status is returned as is.
HidStatus ForwardingHidLibrary::GetHidLibraryVersion(HidLibraryVersion* version) {
  return inner_.GetHidLibraryVersion(version);
}

std::uint16_t ForwardingHidLibrary::GetOutputReportBufferLength(HidDevice device) {
  return inner_.GetOutputReportBufferLength(device);
}

std::uint16_t ForwardingHidLibrary::GetInputReportBufferLength(HidDevice device) {
  return inner_.GetInputReportBufferLength(device);
}

std::uint16_t ForwardingHidLibrary::GetFeatureReportBufferLength(HidDevice device) {
  return inner_.GetFeatureReportBufferLength(device);
}

std::uint32_t ForwardingHidLibrary::GetMaxReportRequest(HidDevice device) {
  return inner_.GetMaxReportRequest(device);
}

// The report span is passed without copying, so its bytes must stay valid until this returns.
HidStatus ForwardingHidLibrary::SetOutputReport_Interrupt(HidDevice device,
                                                          std::span<const std::uint8_t> report) {
  return inner_.SetOutputReport_Interrupt(device, report);
}

HidStatus ForwardingHidLibrary::SetFeatureReport_Control(HidDevice device,
                                                         std::span<const std::uint8_t> report) {
  return inner_.SetFeatureReport_Control(device, report);
}

// inner_ fills `report` in place.
HidStatus ForwardingHidLibrary::GetInputReport_Control(HidDevice device,
                                                       std::span<std::uint8_t> report) {
  return inner_.GetInputReport_Control(device, report);
}

// reportCount and bytesReturned go to inner_ untouched; the caller reads back whatever count
// inner_ stores.
HidStatus ForwardingHidLibrary::GetInputReport_Interrupt(HidDevice device,
                                                         std::span<std::uint8_t> buffer,
                                                         std::uint32_t reportCount,
                                                         std::uint32_t* bytesReturned) {
  return inner_.GetInputReport_Interrupt(device, buffer, reportCount, bytesReturned);
}

}  // namespace ombrel::device
