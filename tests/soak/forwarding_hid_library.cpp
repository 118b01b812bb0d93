// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/forwarding_hid_library.h"

namespace ombrel::testing {

// True only for the control and interrupt reads. IsWrite below is true only for output and feature
// reports.
bool IsRead(LibraryCall call) {
  return call == LibraryCall::ControlRead || call == LibraryCall::InterruptRead;
}

bool IsWrite(LibraryCall call) {
  return call == LibraryCall::OutputReport || call == LibraryCall::FeatureReport;
}

// Calls CallStarted, runs the inner call, calls CallEnded and then returns the result. The wrapped
// call must therefore return a value, which is why the SetTimeouts lambda returns 0. An exception
// from the call leaves CallEnded unrun.
template <typename Call>
auto ForwardingHidLibrary::Bracket(LibraryCall kind, Call call) {
  CallStarted(kind);
  auto result = call();
  CallEnded(kind);
  return result;
}

// Enumeration, string queries, open, close, time-outs and buffer-length queries all pass through
// as Bookkeeping. Only the four report calls carry a kind of their own.
std::uint32_t ForwardingHidLibrary::GetNumHidDevices(std::uint16_t vendorId,
                                                     std::uint16_t productId) {
  return Bracket(LibraryCall::Bookkeeping,
                 [&] { return inner_.GetNumHidDevices(vendorId, productId); });
}

device::HidStatus ForwardingHidLibrary::GetHidString(std::uint32_t index, std::uint16_t vendorId,
                                                     std::uint16_t productId, std::uint8_t type,
                                                     std::span<char> buffer) {
  return Bracket(LibraryCall::Bookkeeping,
                 [&] { return inner_.GetHidString(index, vendorId, productId, type, buffer); });
}

device::HidStatus ForwardingHidLibrary::GetString(device::HidDevice device, std::uint8_t type,
                                                  std::span<char> buffer) {
  return Bracket(LibraryCall::Bookkeeping, [&] { return inner_.GetString(device, type, buffer); });
}

device::HidStatus ForwardingHidLibrary::Open(device::HidDevice* device, std::uint32_t index,
                                             std::uint16_t vendorId, std::uint16_t productId,
                                             std::uint32_t inputBufferCount) {
  return Bracket(LibraryCall::Bookkeeping,
                 [&] { return inner_.Open(device, index, vendorId, productId, inputBufferCount); });
}

void ForwardingHidLibrary::SetTimeouts(device::HidDevice device, std::uint32_t getReportTimeoutMs,
                                       std::uint32_t setReportTimeoutMs) {
  // TimeoutsSet runs after CallEnded and is given the values the caller passed, whatever the inner
  // library did with them.
  Bracket(LibraryCall::Bookkeeping, [&] {
    inner_.SetTimeouts(device, getReportTimeoutMs, setReportTimeoutMs);
    return 0;
  });
  TimeoutsSet(getReportTimeoutMs, setReportTimeoutMs);
}

bool ForwardingHidLibrary::IsOpened(device::HidDevice device) {
  return Bracket(LibraryCall::Bookkeeping, [&] { return inner_.IsOpened(device); });
}

device::HidStatus ForwardingHidLibrary::Close(device::HidDevice device) {
  return Bracket(LibraryCall::Bookkeeping, [&] { return inner_.Close(device); });
}

device::HidGuid ForwardingHidLibrary::GetHidGuid() {
  return Bracket(LibraryCall::Bookkeeping, [&] { return inner_.GetHidGuid(); });
}

device::HidStatus ForwardingHidLibrary::GetHidLibraryVersion(device::HidLibraryVersion* version) {
  return Bracket(LibraryCall::Bookkeeping, [&] { return inner_.GetHidLibraryVersion(version); });
}

std::uint16_t ForwardingHidLibrary::GetOutputReportBufferLength(device::HidDevice device) {
  return Bracket(LibraryCall::Bookkeeping,
                 [&] { return inner_.GetOutputReportBufferLength(device); });
}

std::uint16_t ForwardingHidLibrary::GetInputReportBufferLength(device::HidDevice device) {
  return Bracket(LibraryCall::Bookkeeping,
                 [&] { return inner_.GetInputReportBufferLength(device); });
}

std::uint16_t ForwardingHidLibrary::GetFeatureReportBufferLength(device::HidDevice device) {
  return Bracket(LibraryCall::Bookkeeping,
                 [&] { return inner_.GetFeatureReportBufferLength(device); });
}

std::uint32_t ForwardingHidLibrary::GetMaxReportRequest(device::HidDevice device) {
  return Bracket(LibraryCall::Bookkeeping, [&] { return inner_.GetMaxReportRequest(device); });
}

device::HidStatus ForwardingHidLibrary::SetOutputReport_Interrupt(
    device::HidDevice device, std::span<const std::uint8_t> report) {
  // OutputReportSent runs after CallEnded with the bytes sent and the inner status. It runs for
  // failed sends too.
  const auto status = Bracket(LibraryCall::OutputReport,
                              [&] { return inner_.SetOutputReport_Interrupt(device, report); });
  OutputReportSent(report, status);
  return status;
}

device::HidStatus ForwardingHidLibrary::SetFeatureReport_Control(
    device::HidDevice device, std::span<const std::uint8_t> report) {
  // Feature reports are only bracketed, and no hook sees their bytes afterwards.
  return Bracket(LibraryCall::FeatureReport,
                 [&] { return inner_.SetFeatureReport_Control(device, report); });
}

device::HidStatus ForwardingHidLibrary::GetInputReport_Control(device::HidDevice device,
                                                               std::span<std::uint8_t> report) {
  // The wanted id is taken before the call because the answer is written into the same span. An
  // empty span gives 0.
  const std::uint8_t wantedId = report.empty() ? 0 : report[0];
  const auto status = Bracket(LibraryCall::ControlRead,
                              [&] { return inner_.GetInputReport_Control(device, report); });
  // InputReportAnswered receives the id asked for, the span as the inner library left it and the
  // status. It runs on failure as well as on success.
  InputReportAnswered(wantedId, report, status);
  return status;
}

device::HidStatus ForwardingHidLibrary::GetInputReport_Interrupt(device::HidDevice device,
                                                                 std::span<std::uint8_t> buffer,
                                                                 std::uint32_t reportCount,
                                                                 std::uint32_t* bytesReturned) {
  // Interrupt reads are only bracketed, so no hook sees the buffer or the byte count returned.
  return Bracket(LibraryCall::InterruptRead, [&] {
    return inner_.GetInputReport_Interrupt(device, buffer, reportCount, bytesReturned);
  });
}

}  // namespace ombrel::testing
