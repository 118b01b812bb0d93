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

std::string GuidText(const HidGuid& guid) {
  char text[39];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(guid.data1), guid.data2, guid.data3, guid.data4[0],
                guid.data4[1], guid.data4[2], guid.data4[3], guid.data4[4], guid.data4[5],
                guid.data4[6], guid.data4[7]);
  return text;
}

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
  Line(std::ostream& out, std::uint64_t timeMs, const char* operation) : out_(out) {
    fields_["timeMs"] = timeMs;
    fields_["op"] = operation;
  }
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;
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

TraceHidLibrary::TraceHidLibrary(HidLibrary& inner, std::ostream& out, TraceClock clock)
    : inner_(inner),
      innerEvents_(dynamic_cast<DeviceEventSource*>(&inner)),
      out_(out),
      clock_(clock ? std::move(clock) : SinceNow()) {}

TraceHidLibrary::~TraceHidLibrary() {
  if (subscribed_) innerEvents_->Subscribe({});
}

TraceHidLibrary::Line TraceHidLibrary::Begin(const char* operation) {
  return Line(out_, clock_(), operation);
}

std::uint32_t TraceHidLibrary::HandleNumber(HidDevice device) {
  if (device == nullptr) return 0;
  const auto [entry, added] = handleNumbers_.try_emplace(device, nextHandleNumber_);
  if (added) ++nextHandleNumber_;
  return entry->second;
}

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

std::uint32_t TraceHidLibrary::GetNumHidDevices(std::uint16_t vendorId, std::uint16_t productId) {
  const std::uint32_t count = inner_.GetNumHidDevices(vendorId, productId);
  Begin("GetNumHidDevices")
      .Add("vendorId", vendorId)
      .Add("productId", productId)
      .Add("result", count);
  return count;
}

HidStatus TraceHidLibrary::GetHidString(std::uint32_t index, std::uint16_t vendorId,
                                        std::uint16_t productId, std::uint8_t type,
                                        std::span<char> buffer) {
  const HidStatus status = inner_.GetHidString(index, vendorId, productId, type, buffer);
  auto line = Begin("GetHidString");
  line.Add("index", index).Add("vendorId", vendorId).Add("productId", productId);
  line.Add("type", type).Add("bufferSize", buffer.size()).Add("status", status);
  if (status == kHidSuccess && !buffer.empty()) line.Add("string", BufferText(buffer));
  return status;
}

HidStatus TraceHidLibrary::GetString(HidDevice device, std::uint8_t type, std::span<char> buffer) {
  const HidStatus status = inner_.GetString(device, type, buffer);
  auto line = Begin("GetString");
  line.Add("device", HandleNumber(device)).Add("type", type).Add("bufferSize", buffer.size());
  line.Add("status", status);
  if (status == kHidSuccess && !buffer.empty()) line.Add("string", BufferText(buffer));
  return status;
}

HidStatus TraceHidLibrary::Open(HidDevice* device, std::uint32_t index, std::uint16_t vendorId,
                                std::uint16_t productId, std::uint32_t inputBufferCount) {
  const HidStatus status = inner_.Open(device, index, vendorId, productId, inputBufferCount);
  auto line = Begin("Open");
  line.Add("index", index).Add("vendorId", vendorId).Add("productId", productId);
  line.Add("inputBufferCount", inputBufferCount).Add("status", status);
  if (status == kHidSuccess && device != nullptr && *device != nullptr) {
    // A handle value the library hands out again is a new device here.
    handleNumbers_[*device] = nextHandleNumber_++;
    line.Add("device", handleNumbers_[*device]);
  }
  return status;
}

void TraceHidLibrary::SetTimeouts(HidDevice device, std::uint32_t getReportTimeoutMs,
                                  std::uint32_t setReportTimeoutMs) {
  inner_.SetTimeouts(device, getReportTimeoutMs, setReportTimeoutMs);
  Begin("SetTimeouts")
      .Add("device", HandleNumber(device))
      .Add("getReportTimeoutMs", getReportTimeoutMs)
      .Add("setReportTimeoutMs", setReportTimeoutMs);
}

bool TraceHidLibrary::IsOpened(HidDevice device) {
  const bool opened = inner_.IsOpened(device);
  Begin("IsOpened").Add("device", HandleNumber(device)).Add("result", opened);
  return opened;
}

HidStatus TraceHidLibrary::Close(HidDevice device) {
  const HidStatus status = inner_.Close(device);
  Begin("Close").Add("device", HandleNumber(device)).Add("status", status);
  return status;
}

HidGuid TraceHidLibrary::GetHidGuid() {
  const HidGuid guid = inner_.GetHidGuid();
  Begin("GetHidGuid").Add("result", GuidText(guid));
  return guid;
}

HidStatus TraceHidLibrary::GetHidLibraryVersion(HidLibraryVersion* version) {
  const HidStatus status = inner_.GetHidLibraryVersion(version);
  auto line = Begin("GetHidLibraryVersion");
  line.Add("status", status);
  if (status == kHidSuccess && version != nullptr) {
    line.Add("major", version->major).Add("minor", version->minor).Add("release", version->release);
  }
  return status;
}

std::uint16_t TraceHidLibrary::GetOutputReportBufferLength(HidDevice device) {
  const std::uint16_t length = inner_.GetOutputReportBufferLength(device);
  Begin("GetOutputReportBufferLength").Add("device", HandleNumber(device)).Add("result", length);
  return length;
}

std::uint16_t TraceHidLibrary::GetInputReportBufferLength(HidDevice device) {
  const std::uint16_t length = inner_.GetInputReportBufferLength(device);
  Begin("GetInputReportBufferLength").Add("device", HandleNumber(device)).Add("result", length);
  return length;
}

std::uint16_t TraceHidLibrary::GetFeatureReportBufferLength(HidDevice device) {
  const std::uint16_t length = inner_.GetFeatureReportBufferLength(device);
  Begin("GetFeatureReportBufferLength").Add("device", HandleNumber(device)).Add("result", length);
  return length;
}

std::uint32_t TraceHidLibrary::GetMaxReportRequest(HidDevice device) {
  const std::uint32_t count = inner_.GetMaxReportRequest(device);
  Begin("GetMaxReportRequest").Add("device", HandleNumber(device)).Add("result", count);
  return count;
}

HidStatus TraceHidLibrary::SetOutputReport_Interrupt(HidDevice device,
                                                     std::span<const std::uint8_t> report) {
  const HidStatus status = inner_.SetOutputReport_Interrupt(device, report);
  Begin("SetOutputReport_Interrupt")
      .Add("device", HandleNumber(device))
      .AddBytes("report", report)
      .Add("status", status);
  return status;
}

HidStatus TraceHidLibrary::SetFeatureReport_Control(HidDevice device,
                                                    std::span<const std::uint8_t> report) {
  const HidStatus status = inner_.SetFeatureReport_Control(device, report);
  Begin("SetFeatureReport_Control")
      .Add("device", HandleNumber(device))
      .AddBytes("report", report)
      .Add("status", status);
  return status;
}

HidStatus TraceHidLibrary::GetInputReport_Control(HidDevice device,
                                                  std::span<std::uint8_t> report) {
  const std::string request = Hex(report);
  const HidStatus status = inner_.GetInputReport_Control(device, report);
  auto line = Begin("GetInputReport_Control");
  line.Add("device", HandleNumber(device)).Add("request", request).Add("status", status);
  if (status == kHidSuccess) line.AddBytes("report", report);
  return status;
}

HidStatus TraceHidLibrary::GetInputReport_Interrupt(HidDevice device,
                                                    std::span<std::uint8_t> buffer,
                                                    std::uint32_t reportCount,
                                                    std::uint32_t* bytesReturned) {
  const HidStatus status =
      inner_.GetInputReport_Interrupt(device, buffer, reportCount, bytesReturned);
  auto line = Begin("GetInputReport_Interrupt");
  line.Add("device", HandleNumber(device)).Add("bufferSize", buffer.size());
  line.Add("reportCount", reportCount).Add("status", status);
  if ((status == kHidSuccess || status == kHidReadTimedOut) && bytesReturned != nullptr) {
    const std::size_t returned = std::min<std::size_t>(*bytesReturned, buffer.size());
    line.Add("bytesReturned", *bytesReturned).AddBytes("report", buffer.first(returned));
  }
  return status;
}

}  // namespace ombrel::device
