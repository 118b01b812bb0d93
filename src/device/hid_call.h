// SPDX-License-Identifier: GPL-3.0-or-later
// One device library call as data: which call, what the caller passed and
// what came back. The wrapper and fake bases turn every call into one, so
// a layer that watches, records, times or fakes the traffic looks at a
// single description instead of restating the whole contract.
#pragma once

#include <cstdint>
#include <span>

#include "device/hid_library.h"

namespace ombrel::device {

enum class HidOperation : std::uint8_t {
  GetNumHidDevices,
  GetHidString,
  GetString,
  Open,
  SetTimeouts,
  IsOpened,
  Close,
  GetHidGuid,
  GetHidLibraryVersion,
  GetOutputReportBufferLength,
  GetInputReportBufferLength,
  GetFeatureReportBufferLength,
  GetMaxReportRequest,
  SetOutputReport_Interrupt,
  SetFeatureReport_Control,
  GetInputReport_Control,
  GetInputReport_Interrupt,
};

// The call's name as the contract spells it.
const char* OperationName(HidOperation operation);

// What a call does, as far as waiting on the device goes.
enum class HidCallKind {
  Bookkeeping,  // enumeration, strings, open, close, sizes, version
  ControlRead,
  InterruptRead,
  OutputReport,
  FeatureReport,
};
HidCallKind KindOf(HidOperation operation);

// Only the fields of the call's own operation mean anything; the spans and
// pointers are the caller's, valid for the call only.
struct HidCall {
  explicit HidCall(HidOperation called, HidDevice handle = nullptr)
      : operation(called), device(handle) {}

  HidOperation operation;

  // Arguments.
  HidDevice device;            // the handle the call is about
  std::uint32_t index = 0;     // GetHidString, Open
  std::uint16_t vendorId = 0;  // GetNumHidDevices, GetHidString, Open
  std::uint16_t productId = 0;
  std::uint8_t stringType = 0;         // GetHidString, GetString
  std::span<char> text;                // their buffer
  std::uint32_t inputBufferCount = 0;  // Open
  std::uint32_t readTimeoutMs = 0;     // SetTimeouts
  std::uint32_t writeTimeoutMs = 0;
  std::span<const std::uint8_t> sent;  // SetOutputReport_Interrupt, SetFeatureReport_Control
  std::span<std::uint8_t> buffer;      // GetInputReport_Control, GetInputReport_Interrupt
  std::uint32_t reportCount = 0;       // GetInputReport_Interrupt

  // Results, and the caller's places for them.
  HidStatus status = kHidSuccess;          // every call that answers a status
  std::uint32_t value = 0;                 // counts, sizes, IsOpened (0 or 1)
  HidGuid guid;                            // GetHidGuid
  HidDevice* opened = nullptr;             // Open
  HidLibraryVersion* version = nullptr;    // GetHidLibraryVersion
  std::uint32_t* bytesReturned = nullptr;  // GetInputReport_Interrupt

  // The status says the call went through: 0, or a time-out with its count.
  bool Answered() const;
};

// Makes `call` on `library`, filling in its results.
void Invoke(HidLibrary& library, HidCall& call);

// Turns a contract call into a HidCall, hands it to `run` and answers what
// it filled in. The bases share this, so the contract is restated once.
class HidCallRouter : public HidLibrary {
 public:
  std::uint32_t GetNumHidDevices(std::uint16_t vendorId, std::uint16_t productId) final;
  HidStatus GetHidString(std::uint32_t index, std::uint16_t vendorId, std::uint16_t productId,
                         std::uint8_t type, std::span<char> buffer) final;
  HidStatus GetString(HidDevice device, std::uint8_t type, std::span<char> buffer) final;
  HidStatus Open(HidDevice* device, std::uint32_t index, std::uint16_t vendorId,
                 std::uint16_t productId, std::uint32_t inputBufferCount) final;
  void SetTimeouts(HidDevice device, std::uint32_t getReportTimeoutMs,
                   std::uint32_t setReportTimeoutMs) final;
  bool IsOpened(HidDevice device) final;
  HidStatus Close(HidDevice device) final;
  HidGuid GetHidGuid() final;
  HidStatus GetHidLibraryVersion(HidLibraryVersion* version) final;
  std::uint16_t GetOutputReportBufferLength(HidDevice device) final;
  std::uint16_t GetInputReportBufferLength(HidDevice device) final;
  std::uint16_t GetFeatureReportBufferLength(HidDevice device) final;
  std::uint32_t GetMaxReportRequest(HidDevice device) final;
  HidStatus SetOutputReport_Interrupt(HidDevice device, std::span<const std::uint8_t> report) final;
  HidStatus SetFeatureReport_Control(HidDevice device, std::span<const std::uint8_t> report) final;
  HidStatus GetInputReport_Control(HidDevice device, std::span<std::uint8_t> report) final;
  HidStatus GetInputReport_Interrupt(HidDevice device, std::span<std::uint8_t> buffer,
                                     std::uint32_t reportCount, std::uint32_t* bytesReturned) final;

 protected:
  virtual void Run(HidCall& call) = 0;
};

}  // namespace ombrel::device
