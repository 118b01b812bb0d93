// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hid_call.h"

namespace ombrel::device {

// The switch names every enumerator, so "?" comes back only for a value outside the enum, such as
// one cast from a byte.
const char* OperationName(HidOperation operation) {
  switch (operation) {
    case HidOperation::GetNumHidDevices:
      return "GetNumHidDevices";
    case HidOperation::GetHidString:
      return "GetHidString";
    case HidOperation::GetString:
      return "GetString";
    case HidOperation::Open:
      return "Open";
    case HidOperation::SetTimeouts:
      return "SetTimeouts";
    case HidOperation::IsOpened:
      return "IsOpened";
    case HidOperation::Close:
      return "Close";
    case HidOperation::GetHidGuid:
      return "GetHidGuid";
    case HidOperation::GetHidLibraryVersion:
      return "GetHidLibraryVersion";
    case HidOperation::GetOutputReportBufferLength:
      return "GetOutputReportBufferLength";
    case HidOperation::GetInputReportBufferLength:
      return "GetInputReportBufferLength";
    case HidOperation::GetFeatureReportBufferLength:
      return "GetFeatureReportBufferLength";
    case HidOperation::GetMaxReportRequest:
      return "GetMaxReportRequest";
    case HidOperation::SetOutputReport_Interrupt:
      return "SetOutputReport_Interrupt";
    case HidOperation::SetFeatureReport_Control:
      return "SetFeatureReport_Control";
    case HidOperation::GetInputReport_Control:
      return "GetInputReport_Control";
    case HidOperation::GetInputReport_Interrupt:
      return "GetInputReport_Interrupt";
  }
  return "?";
}

// Only the four report transfers get a kind of their own. Every other operation, Open and Close
// included, falls through default to Bookkeeping, as would an enumerator given no case here.
HidCallKind KindOf(HidOperation operation) {
  switch (operation) {
    case HidOperation::SetOutputReport_Interrupt:
      return HidCallKind::OutputReport;
    case HidOperation::SetFeatureReport_Control:
      return HidCallKind::FeatureReport;
    case HidOperation::GetInputReport_Control:
      return HidCallKind::ControlRead;
    case HidOperation::GetInputReport_Interrupt:
      return HidCallKind::InterruptRead;
    default:
      return HidCallKind::Bookkeeping;
  }
}

// Status 0 counts for any operation. kHidReadTimedOut counts only for the interrupt read, where
// the contract still makes *bytesReturned valid for the reports that arrived. Calls without a
// status (counts, sizes, IsOpened, GetHidGuid, SetTimeouts) keep the default kHidSuccess, so they
// are always answered.
bool HidCall::Answered() const {
  return status == kHidSuccess ||
         (operation == HidOperation::GetInputReport_Interrupt && status == kHidReadTimedOut);
}

// Reads only the argument fields of the call's operation and writes only its result field: status,
// value or guid. SetTimeouts writes none. The out-pointers opened, version and bytesReturned go to
// the library as they are, so it writes into the caller's storage. An operation outside the enum
// matches no case and leaves the call unchanged.
void Invoke(HidLibrary& library, HidCall& call) {
  switch (call.operation) {
    case HidOperation::GetNumHidDevices:
      call.value = library.GetNumHidDevices(call.vendorId, call.productId);
      return;
    case HidOperation::GetHidString:
      call.status = library.GetHidString(call.index, call.vendorId, call.productId, call.stringType,
                                         call.text);
      return;
    case HidOperation::GetString:
      call.status = library.GetString(call.device, call.stringType, call.text);
      return;
    case HidOperation::Open:
      call.status = library.Open(call.opened, call.index, call.vendorId, call.productId,
                                 call.inputBufferCount);
      return;
    case HidOperation::SetTimeouts:
      // readTimeoutMs is the library's get-report time-out and writeTimeoutMs its set-report
      // time-out.
      library.SetTimeouts(call.device, call.readTimeoutMs, call.writeTimeoutMs);
      return;
    case HidOperation::IsOpened:
      // value holds the bool as 1 or 0, and the router's IsOpened turns it back with != 0.
      call.value = library.IsOpened(call.device) ? 1 : 0;
      return;
    case HidOperation::Close:
      call.status = library.Close(call.device);
      return;
    case HidOperation::GetHidGuid:
      call.guid = library.GetHidGuid();
      return;
    case HidOperation::GetHidLibraryVersion:
      call.status = library.GetHidLibraryVersion(call.version);
      return;
    case HidOperation::GetOutputReportBufferLength:
      // The library's 16-bit sizes are widened into the 32-bit value, and the router narrows them
      // back without loss.
      call.value = library.GetOutputReportBufferLength(call.device);
      return;
    case HidOperation::GetInputReportBufferLength:
      call.value = library.GetInputReportBufferLength(call.device);
      return;
    case HidOperation::GetFeatureReportBufferLength:
      call.value = library.GetFeatureReportBufferLength(call.device);
      return;
    case HidOperation::GetMaxReportRequest:
      call.value = library.GetMaxReportRequest(call.device);
      return;
    case HidOperation::SetOutputReport_Interrupt:
      call.status = library.SetOutputReport_Interrupt(call.device, call.sent);
      return;
    case HidOperation::SetFeatureReport_Control:
      call.status = library.SetFeatureReport_Control(call.device, call.sent);
      return;
    case HidOperation::GetInputReport_Control:
      call.status = library.GetInputReport_Control(call.device, call.buffer);
      return;
    case HidOperation::GetInputReport_Interrupt:
      call.status = library.GetInputReport_Interrupt(call.device, call.buffer, call.reportCount,
                                                     call.bytesReturned);
      return;
  }
}

// ------------------------------------------------------------------ router

std::uint32_t HidCallRouter::GetNumHidDevices(std::uint16_t vendorId, std::uint16_t productId) {
  // Each router method builds a HidCall with its operation (and handle), copies its arguments in,
  // lets the derived Run decide what happens, then reads back the one result field. When Run fills
  // nothing in, value keeps its default 0, so this answers zero devices.
  HidCall call(HidOperation::GetNumHidDevices);
  call.vendorId = vendorId, call.productId = productId;
  Run(call);
  return call.value;
}

HidStatus HidCallRouter::GetHidString(std::uint32_t index, std::uint16_t vendorId,
                                      std::uint16_t productId, std::uint8_t type,
                                      std::span<char> buffer) {
  HidCall call(HidOperation::GetHidString);
  call.index = index, call.vendorId = vendorId, call.productId = productId;
  call.stringType = type, call.text = buffer;
  Run(call);
  // status starts as kHidSuccess, so a Run that never sets it makes this and every other
  // status-returning method report success.
  return call.status;
}

HidStatus HidCallRouter::GetString(HidDevice device, std::uint8_t type, std::span<char> buffer) {
  HidCall call(HidOperation::GetString, device);
  call.stringType = type, call.text = buffer;
  Run(call);
  return call.status;
}

HidStatus HidCallRouter::Open(HidDevice* device, std::uint32_t index, std::uint16_t vendorId,
                              std::uint16_t productId, std::uint32_t inputBufferCount) {
  HidCall call(HidOperation::Open);
  call.index = index, call.vendorId = vendorId, call.productId = productId;
  // The handle is written through the caller's pointer, not into call.device, which stays nullptr
  // for Open.
  call.inputBufferCount = inputBufferCount, call.opened = device;
  Run(call);
  return call.status;
}

void HidCallRouter::SetTimeouts(HidDevice device, std::uint32_t getReportTimeoutMs,
                                std::uint32_t setReportTimeoutMs) {
  HidCall call(HidOperation::SetTimeouts, device);
  call.readTimeoutMs = getReportTimeoutMs, call.writeTimeoutMs = setReportTimeoutMs;
  // Nothing comes back, but Run still receives the call, so a layer that watches or records
  // traffic sees the time-outs.
  Run(call);
}

bool HidCallRouter::IsOpened(HidDevice device) {
  HidCall call(HidOperation::IsOpened, device);
  Run(call);
  return call.value != 0;
}

HidStatus HidCallRouter::Close(HidDevice device) {
  HidCall call(HidOperation::Close, device);
  Run(call);
  return call.status;
}

HidGuid HidCallRouter::GetHidGuid() {
  HidCall call(HidOperation::GetHidGuid);
  Run(call);
  return call.guid;
}

HidStatus HidCallRouter::GetHidLibraryVersion(HidLibraryVersion* version) {
  HidCall call(HidOperation::GetHidLibraryVersion);
  // The version is filled in through the caller's pointer, not copied into the HidCall.
  call.version = version;
  Run(call);
  return call.status;
}

std::uint16_t HidCallRouter::GetOutputReportBufferLength(HidDevice device) {
  HidCall call(HidOperation::GetOutputReportBufferLength, device);
  Run(call);
  // The cast keeps what Invoke widened unchanged. A Run that sets value directly above 65535 loses
  // the high bits; for example, 65536 returns 0.
  return static_cast<std::uint16_t>(call.value);
}

std::uint16_t HidCallRouter::GetInputReportBufferLength(HidDevice device) {
  HidCall call(HidOperation::GetInputReportBufferLength, device);
  Run(call);
  return static_cast<std::uint16_t>(call.value);
}

std::uint16_t HidCallRouter::GetFeatureReportBufferLength(HidDevice device) {
  HidCall call(HidOperation::GetFeatureReportBufferLength, device);
  Run(call);
  return static_cast<std::uint16_t>(call.value);
}

std::uint32_t HidCallRouter::GetMaxReportRequest(HidDevice device) {
  HidCall call(HidOperation::GetMaxReportRequest, device);
  Run(call);
  // The 32-bit value comes back whole, with no narrowing.
  return call.value;
}

HidStatus HidCallRouter::SetOutputReport_Interrupt(HidDevice device,
                                                   std::span<const std::uint8_t> report) {
  HidCall call(HidOperation::SetOutputReport_Interrupt, device);
  // The span is a view, not a copy, so Run and the library see the caller's own bytes.
  call.sent = report;
  Run(call);
  return call.status;
}

HidStatus HidCallRouter::SetFeatureReport_Control(HidDevice device,
                                                  std::span<const std::uint8_t> report) {
  HidCall call(HidOperation::SetFeatureReport_Control, device);
  call.sent = report;
  Run(call);
  return call.status;
}

HidStatus HidCallRouter::GetInputReport_Control(HidDevice device, std::span<std::uint8_t> report) {
  HidCall call(HidOperation::GetInputReport_Control, device);
  // The library fills the caller's memory through this view; there is no copy to write back.
  call.buffer = report;
  Run(call);
  return call.status;
}

HidStatus HidCallRouter::GetInputReport_Interrupt(HidDevice device, std::span<std::uint8_t> buffer,
                                                  std::uint32_t reportCount,
                                                  std::uint32_t* bytesReturned) {
  HidCall call(HidOperation::GetInputReport_Interrupt, device);
  // The library writes the byte count through bytesReturned, not into a HidCall field.
  call.buffer = buffer, call.reportCount = reportCount, call.bytesReturned = bytesReturned;
  Run(call);
  return call.status;
}

}  // namespace ombrel::device
