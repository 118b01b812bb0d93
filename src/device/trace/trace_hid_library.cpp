// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/trace/trace_hid_library.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "device/device_strings.h"

namespace ombrel::device {

namespace {

// Two lower-case digits per byte, high nibble first: {0x03, 0x1e} becomes "031e". An empty span
// gives an empty string.
std::string Hex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (std::uint8_t byte : bytes) {
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0F]);
  }
  return text;
}

// The braced form is 38 characters, and the 39th byte holds the terminating NUL. The digits are
// upper-case, unlike the report bytes.
std::string GuidText(const HidGuid& guid) {
  char text[39];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(guid.data1), guid.data2, guid.data3, guid.data4[0],
                guid.data4[1], guid.data4[2], guid.data4[3], guid.data4[4], guid.data4[5],
                guid.data4[6], guid.data4[7]);
  return text;
}

// The start time is taken once, when the clock is made. Each call returns the whole milliseconds
// elapsed since then, truncated.
TraceClock SinceNow() {
  const auto start = std::chrono::steady_clock::now();
  return [start] {
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
  };
}

}  // namespace

// One trace line; written and flushed when it goes out of scope, after the
// call it describes has returned.
class TraceHidLibrary::Line {
 public:
  // timeMs and op are set first, and ordered_json keeps insertion order, so these two keys lead
  // every line.
  Line(std::ostream& out, std::uint64_t timeMs, const char* operation) : out_(out) {
    fields_["timeMs"] = timeMs;
    fields_["op"] = operation;
  }
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;
  // The flush after each line keeps the file complete up to the last call, even if the program
  // stops afterwards.
  ~Line() {
    // Device strings are not trusted to be UTF-8; a bad byte must not throw.
    out_ << fields_.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n'
         << std::flush;
  }

  template <typename Value>
  Line& Add(const char* key, Value&& value) {
    fields_[key] = std::forward<Value>(value);
    return *this;
  }
  Line& AddBytes(const char* key, std::span<const std::uint8_t> bytes) {
    fields_[key] = Hex(bytes);
    return *this;
  }

 private:
  std::ostream& out_;
  nlohmann::ordered_json fields_;
};

// innerEvents_ is null when the inner library is not an event source. Subscribe then does nothing.
TraceHidLibrary::TraceHidLibrary(HidLibrary& inner, std::ostream& out, TraceClock clock)
    : WrappingHidLibrary(inner),
      innerEvents_(dynamic_cast<DeviceEventSource*>(&inner)),
      out_(out),
      clock_(clock ? std::move(clock) : SinceNow()) {}

// The listener given to the inner library captures this. It is withdrawn only when a non-empty one
// is installed, so the inner library cannot call into a destroyed wrapper.
TraceHidLibrary::~TraceHidLibrary() {
  if (subscribed_) innerEvents_->Subscribe({});
}

TraceHidLibrary::Line TraceHidLibrary::Begin(const char* operation) {
  return Line(out_, clock_(), operation);
}

// Null maps to 0. Otherwise a handle not seen before takes the next number and a repeated handle
// keeps its own: the first handle met becomes 1 and the second 2.
std::uint32_t TraceHidLibrary::HandleNumber(HidDevice device) {
  if (device == nullptr) return 0;
  const auto [entry, added] = handleNumbers_.try_emplace(device, nextHandleNumber_);
  if (added) ++nextHandleNumber_;
  return entry->second;
}

// An empty listener clears the inner subscription. A real one is wrapped so each notice is logged
// first and then passed on unchanged.
void TraceHidLibrary::Subscribe(DeviceEventListener listener) {
  if (innerEvents_ == nullptr) return;
  subscribed_ = static_cast<bool>(listener);
  if (!listener) {
    innerEvents_->Subscribe({});
    return;
  }
  innerEvents_->Subscribe(
      [this, listener = std::move(listener)](DeviceEvent event, const std::string& deviceName) {
        Begin("DeviceEvent")
            .Add("event", event == DeviceEvent::Arrival ? "Arrival" : "RemoveComplete")
            .Add("deviceName", deviceName);
        listener(event, deviceName);
      });
}

// The request bytes are saved here because the call overwrites the same buffer with the reply,
// which After then logs as "report".
bool TraceHidLibrary::Before(HidCall& call) {
  if (call.operation == HidOperation::GetInputReport_Control) request_ = Hex(call.buffer);
  return true;
}

void TraceHidLibrary::After(HidCall& call) {
  // The line is written by Line's destructor, when each case returns and line goes out of scope.
  auto line = Begin(OperationName(call.operation));
  const auto addString = [&] {
    line.Add("type", call.stringType).Add("bufferSize", call.text.size());
    line.Add("status", call.status);
    // The text is logged only on success and only when the buffer is non-empty.
    if (call.status == kHidSuccess && !call.text.empty()) line.Add("string", BufferText(call.text));
  };
  switch (call.operation) {
    case HidOperation::GetNumHidDevices:
      line.Add("vendorId", call.vendorId).Add("productId", call.productId);
      line.Add("result", call.value);
      return;
    case HidOperation::GetHidString:
      line.Add("index", call.index).Add("vendorId", call.vendorId);
      line.Add("productId", call.productId);
      addString();
      return;
    case HidOperation::GetString:
      line.Add("device", HandleNumber(call.device));
      addString();
      return;
    case HidOperation::Open:
      line.Add("index", call.index).Add("vendorId", call.vendorId);
      line.Add("productId", call.productId).Add("inputBufferCount", call.inputBufferCount);
      line.Add("status", call.status);
      if (call.status == kHidSuccess && call.opened != nullptr && *call.opened != nullptr) {
        // A handle value the library hands out again is a new device here.
        handleNumbers_[*call.opened] = nextHandleNumber_++;
        line.Add("device", handleNumbers_[*call.opened]);
      }
      return;
    case HidOperation::SetTimeouts:
      line.Add("device", HandleNumber(call.device));
      line.Add("getReportTimeoutMs", call.readTimeoutMs);
      line.Add("setReportTimeoutMs", call.writeTimeoutMs);
      return;
    case HidOperation::IsOpened:
      line.Add("device", HandleNumber(call.device)).Add("result", call.value != 0);
      return;
    case HidOperation::Close:
      line.Add("device", HandleNumber(call.device)).Add("status", call.status);
      return;
    case HidOperation::GetHidGuid:
      line.Add("result", GuidText(call.guid));
      return;
    case HidOperation::GetHidLibraryVersion:
      line.Add("status", call.status);
      if (call.status == kHidSuccess && call.version != nullptr) {
        line.Add("major", call.version->major).Add("minor", call.version->minor);
        line.Add("release", call.version->release);
      }
      return;
    case HidOperation::GetOutputReportBufferLength:
    case HidOperation::GetInputReportBufferLength:
    case HidOperation::GetFeatureReportBufferLength:
    case HidOperation::GetMaxReportRequest:
      line.Add("device", HandleNumber(call.device)).Add("result", call.value);
      return;
    case HidOperation::SetOutputReport_Interrupt:
    case HidOperation::SetFeatureReport_Control:
      line.Add("device", HandleNumber(call.device)).AddBytes("report", call.sent);
      line.Add("status", call.status);
      return;
    case HidOperation::GetInputReport_Control:
      line.Add("device", HandleNumber(call.device)).Add("request", request_);
      line.Add("status", call.status);
      if (call.status == kHidSuccess) line.AddBytes("report", call.buffer);
      return;
    case HidOperation::GetInputReport_Interrupt:
      line.Add("device", HandleNumber(call.device)).Add("bufferSize", call.buffer.size());
      line.Add("reportCount", call.reportCount).Add("status", call.status);
      if (call.Answered() && call.bytesReturned != nullptr) {
        // The report is clipped to the buffer while the count is logged as returned: a count of 70
        // on a 64-byte buffer logs 64 bytes of hex and "bytesReturned":70.
        const std::size_t returned = std::min<std::size_t>(*call.bytesReturned, call.buffer.size());
        line.Add("bytesReturned", *call.bytesReturned);
        line.AddBytes("report", call.buffer.first(returned));
      }
      return;
  }
}

}  // namespace ombrel::device
