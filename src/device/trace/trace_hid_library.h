// SPDX-License-Identifier: GPL-3.0-or-later
// A device library that writes every call it passes on to another one as a
// JSON line: the chokepoint where all device traffic can be watched live or
// turned into a test.
//
// One line per call, flushed at once:
//   {"timeMs":12,"op":"SetOutputReport_Interrupt","device":1,
//    "report":"031e0701010080...","status":0}
// Keys: "timeMs" (the injected monotonic clock), "op" (the library
// function), then its arguments ("index", "vendorId", "productId", "type",
// "bufferSize", "inputBufferCount", "getReportTimeoutMs",
// "setReportTimeoutMs", "reportCount", "request" for the bytes handed to an
// input report request), then its results ("status", "result", "string",
// "device" for the handle Open gave, "report", "bytesReturned",
// "major"/"minor"/"release"). Report bytes are lower-case hex without
// separators. Handles show as small numbers in the order Open gave them
// (0: null), so traces of different runs compare equal. Arrival and removal
// notices forwarded to the listener appear as {"op":"DeviceEvent",
// "event":"Arrival"|"RemoveComplete","deviceName":...}.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "device/device_events.h"
#include "device/wrapping_hid_library.h"

namespace ombrel::device {

// Monotonic milliseconds for the time stamps.
using TraceClock = std::function<std::uint64_t()>;

class TraceHidLibrary final : public WrappingHidLibrary, public DeviceEventSource {
 public:
  // Without a clock the time stamps count milliseconds since construction.
  TraceHidLibrary(HidLibrary& inner, std::ostream& out, TraceClock clock = {});
  // Withdraws the listener it gave the inner library.
  ~TraceHidLibrary() override;

  // Forwards to the inner library when it is an event source; otherwise no
  // notice ever comes.
  void Subscribe(DeviceEventListener listener) override;

 protected:
  bool Before(HidCall& call) override;
  void After(HidCall& call) override;

 private:
  class Line;
  Line Begin(const char* operation);
  std::uint32_t HandleNumber(HidDevice device);

  DeviceEventSource* innerEvents_;
  std::ostream& out_;
  TraceClock clock_;
  std::map<HidDevice, std::uint32_t> handleNumbers_;
  std::uint32_t nextHandleNumber_ = 1;
  bool subscribed_ = false;
  // The bytes handed to an input report request, taken before the call.
  std::string request_;
};

}  // namespace ombrel::device
