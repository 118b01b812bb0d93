// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_hid_library.h"

#include <algorithm>
#include <limits>

#include "device/hid_constants.h"
#include "fuzz_check.h"

namespace ombrel::fuzz {
namespace {

using device::HidDevice;
using device::HidStatus;

// Status bytes below this mean success, so most exchanges go through.
constexpr std::uint8_t kFirstFailureByte = 0xC0;
// The largest report size worth the time: a 65535-byte report with 512 of
// them per read would make every run slow. 65535 itself is tried apart.
constexpr std::uint16_t kLargestOrdinaryReportSize = 1024;
constexpr std::uint32_t kLargestOrdinaryReportRequest = 600;
// More devices than the tool lists.
constexpr std::uint32_t kMostDevices = 20;

bool AllZero(std::span<const std::uint8_t> bytes) {
  return std::ranges::all_of(bytes, [](std::uint8_t byte) { return byte == 0; });
}

}  // namespace

// The handle is a token that is never dereferenced.
HidDevice ScriptedHidLibrary::Handle() const {
  // The object's own address serves as the one handle, so each successful open yields the same
  // token and only one device can be open at a time; IsOpenHandle compares against this value.
  return reinterpret_cast<HidDevice>(const_cast<ScriptedHidLibrary*>(this));
}

// Marks the device open without drawing any script bytes, so OpenDevice can draw its status first
// and then call this only on success.
HidDevice ScriptedHidLibrary::OpenWithoutScript() {
  opened_ = true;
  return Handle();
}

// Both conditions must hold: after Close clears opened_, the same token is refused as an invalid
// handle.
bool ScriptedHidLibrary::IsOpenHandle(HidDevice device) const {
  return opened_ && device == Handle();
}

// One byte decides the status: 0x00 to 0xBF (192 of 256 values) give success, and 0xC0 to 0xFF map
// to statuses 1 to 64, so 0xC5 gives 6. An exhausted script yields 0, which is success.
HidStatus ScriptedHidLibrary::NextStatus() {
  const auto byte = script_.ConsumeIntegral<std::uint8_t>();
  return byte < kFirstFailureByte ? device::kHidSuccess
                                  : static_cast<HidStatus>(byte - kFirstFailureByte + 1);
}

// Six cases: the Ombrel size, zero, below it, just above it up to 64, 65 to 1024, and 65535. An
// exhausted script picks case 0.
std::uint16_t ScriptedHidLibrary::NextReportSize() {
  switch (script_.ConsumeIntegralInRange<int>(0, 5)) {
    case 0:
      return device::kOmbrelReportSize;
    case 1:
      return 0;
    case 2:
      return script_.ConsumeIntegralInRange<std::uint16_t>(1, device::kOmbrelReportSize - 1);
    case 3:
      return script_.ConsumeIntegralInRange<std::uint16_t>(device::kOmbrelReportSize + 1, 64);
    case 4:
      return script_.ConsumeIntegralInRange<std::uint16_t>(65, kLargestOrdinaryReportSize);
    default:
      return std::numeric_limits<std::uint16_t>::max();
  }
}

// Text of any bytes; an unterminated one fills the whole buffer.
HidStatus ScriptedHidLibrary::FillString(std::span<char> buffer) {
  // A failed status or an empty buffer leaves the buffer untouched; the empty check also keeps
  // buffer.size() - 1 below from wrapping.
  const HidStatus status = NextStatus();
  if (status != device::kHidSuccess || buffer.empty()) return status;
  // The unterminated branch pads with '~' to the full buffer, so the text has no terminator unless
  // the script's own bytes supply a zero.
  if (script_.ConsumeBool()) {
    std::vector<char> text = script_.ConsumeBytes<char>(buffer.size());
    text.resize(buffer.size(), '~');
    std::ranges::copy(text, buffer.begin());
    return status;
  }
  // The length is at most size - 1, leaving room for the terminator written after the text; bytes
  // past it keep whatever the caller put there.
  const auto length = script_.ConsumeIntegralInRange<std::size_t>(0, buffer.size() - 1);
  const std::vector<char> text = script_.ConsumeBytes<char>(length);
  std::ranges::copy(text, buffer.begin());
  buffer[text.size()] = '\0';
  return status;
}

void ScriptedHidLibrary::Answer(device::HidCall& call) {
  using device::HidOperation;
  // Success is the default, so operations that never set a status (SetTimeouts, IsOpened,
  // GetHidGuid, the length and request queries, the device count) always report success.
  call.status = device::kHidSuccess;
  switch (call.operation) {
    case HidOperation::GetNumHidDevices:
      CountDevices(call);
      return;
    case HidOperation::GetHidString:
      AnswerDeviceString(call);
      return;
    case HidOperation::GetString:
      AnswerOpenString(call);
      return;
    case HidOperation::Open:
      OpenDevice(call);
      return;
    case HidOperation::SetTimeouts:
      return;
    case HidOperation::IsOpened:
      call.value = IsOpenHandle(call.device) ? 1 : 0;
      return;
    case HidOperation::Close:
      CloseDevice(call);
      return;
    case HidOperation::GetHidGuid:
      call.guid = device::kHidInterfaceClass;
      return;
    case HidOperation::GetHidLibraryVersion:
      AnswerVersion(call);
      return;
    case HidOperation::GetOutputReportBufferLength:
      call.value = ReportSize(call.device, outputSize_);
      return;
    case HidOperation::GetInputReportBufferLength:
      call.value = ReportSize(call.device, inputSize_);
      return;
    case HidOperation::GetFeatureReportBufferLength:
      call.value = ReportSize(call.device, featureSize_);
      return;
    case HidOperation::GetMaxReportRequest:
      call.value = MaxReportRequest(call.device);
      return;
    case HidOperation::SetOutputReport_Interrupt:
      call.status = TakeOutputReport(call.device, call.sent);
      return;
    case HidOperation::SetFeatureReport_Control:
      call.status = TakeFeatureReport(call.device, call.sent);
      return;
    case HidOperation::GetInputReport_Control:
      call.status = AnswerControlRead(call.device, call.buffer);
      return;
    case HidOperation::GetInputReport_Interrupt:
      AnswerInterruptRead(call);
      return;
  }
}

void ScriptedHidLibrary::CountDevices(device::HidCall& call) {
  // The count is drawn on the first query and redrawn only when the script says so, always within
  // 0 to kMostDevices; with an exhausted script it stays the same.
  if (!deviceCount_ || script_.ConsumeBool()) {
    deviceCount_ = script_.ConsumeIntegralInRange<std::uint32_t>(0, kMostDevices);
  }
  call.value = *deviceCount_;
}

void ScriptedHidLibrary::AnswerDeviceString(device::HidCall& call) {
  const auto buffer = call.text;
  const auto known = strings_.find({call.index, call.stringType});
  // A remembered string is replayed only when the buffer size matches and the script does not ask
  // for a fresh one; only successful fills are remembered below.
  if (known != strings_.end() && known->second.size() == buffer.size() && !script_.ConsumeBool()) {
    std::ranges::copy(known->second, buffer.begin());
    return;
  }
  call.status = FillString(buffer);
  if (call.status == device::kHidSuccess) {
    strings_[{call.index, call.stringType}].assign(buffer.begin(), buffer.end());
  }
}

void ScriptedHidLibrary::AnswerOpenString(device::HidCall& call) {
  call.status = IsOpenHandle(call.device) ? FillString(call.text) : device::kHidInvalidHandle;
}

void ScriptedHidLibrary::OpenDevice(device::HidCall& call) {
  // Open must be given somewhere to store the handle.
  FUZZ_CHECK(call.opened != nullptr);
  call.status = NextStatus();
  if (call.status == device::kHidSuccess) *call.opened = OpenWithoutScript();
}

void ScriptedHidLibrary::CloseDevice(device::HidCall& call) {
  // Closing a handle that is not open draws no script bytes. A valid close marks the device closed
  // before drawing its status, so even a failed close leaves it closed.
  if (!IsOpenHandle(call.device)) {
    call.status = device::kHidInvalidHandle;
    return;
  }
  opened_ = false;
  call.status = NextStatus();
}

void ScriptedHidLibrary::AnswerVersion(device::HidCall& call) {
  FUZZ_CHECK(call.version != nullptr);
  call.status = NextStatus();
  if (call.status == device::kHidSuccess) {
    call.version->major = script_.ConsumeIntegral<std::uint8_t>();
    call.version->minor = script_.ConsumeIntegral<std::uint8_t>();
    call.version->release = script_.ConsumeBool();
  }
}

// `kept` remembers the size for the checks of the buffers that follow.
std::uint16_t ScriptedHidLibrary::ReportSize(HidDevice device, std::uint16_t& kept) {
  // Each query redraws the size, so `kept` holds the last answer. An unopened handle gives 0,
  // which the later buffer checks then expect.
  kept = IsOpenHandle(device) ? NextReportSize() : 0;
  return kept;
}

// The value is stored so AnswerInterruptRead can check that the tool never requests more reports
// than the last answer allowed.
std::uint32_t ScriptedHidLibrary::MaxReportRequest(HidDevice device) {
  if (!IsOpenHandle(device)) {
    maxReportRequest_ = 0;
    return maxReportRequest_;
  }
  switch (script_.ConsumeIntegralInRange<int>(0, 4)) {
    case 0:
      maxReportRequest_ = device::kOmbrelMaxReportRequest;
      break;
    case 1:
      maxReportRequest_ = 0;
      break;
    case 2:
      maxReportRequest_ = 1;
      break;
    case 3:
      maxReportRequest_ =
          script_.ConsumeIntegralInRange<std::uint32_t>(2, kLargestOrdinaryReportRequest);
      break;
    default:
      maxReportRequest_ = std::numeric_limits<std::uint32_t>::max();
  }
  return maxReportRequest_;
}

HidStatus ScriptedHidLibrary::TakeOutputReport(HidDevice device,
                                               std::span<const std::uint8_t> report) {
  // The report is recorded before any check, even when the handle is invalid.
  lastSentReport_.assign(report.begin(), report.end());
  if (!IsOpenHandle(device)) return device::kHidInvalidHandle;
  FUZZ_CHECK(!report.empty() && report.size() == outputSize_);
  // Only the output report IDs from clock to usage reset may go out on the interrupt pipe.
  FUZZ_CHECK(report[0] >= device::kReportClockOut && report[0] <= device::kReportUsageResetOut);
  return NextStatus();
}

HidStatus ScriptedHidLibrary::TakeFeatureReport(HidDevice device,
                                                std::span<const std::uint8_t> report) {
  lastSentReport_.assign(report.begin(), report.end());
  if (!IsOpenHandle(device)) return device::kHidInvalidHandle;
  // Feature reports must match the last queried feature size and carry only the measurement
  // command ID.
  FUZZ_CHECK(!report.empty() && report.size() == featureSize_);
  FUZZ_CHECK(report[0] == device::kReportMeasurementCommand);
  return NextStatus();
}

// The tool must pass an input-sized buffer with an input report ID in byte 0 and zeros after it.
// The empty check keeps report.size() - 1 from wrapping.
HidStatus ScriptedHidLibrary::AnswerControlRead(HidDevice device, std::span<std::uint8_t> report) {
  if (!IsOpenHandle(device)) return device::kHidInvalidHandle;
  FUZZ_CHECK(!report.empty() && report.size() == inputSize_);
  FUZZ_CHECK(report[0] >= device::kReportClockIn && report[0] <= device::kReportUsageIn);
  FUZZ_CHECK(AllZero(report.subspan(1)));
  const HidStatus status = NextStatus();
  // A failing library may still leave half a transfer behind.
  const std::vector<std::uint8_t> payload = script_.ConsumeBytes<std::uint8_t>(
      script_.ConsumeIntegralInRange<std::size_t>(0, report.size() - 1));
  // The payload may be shorter than the report, so trailing bytes stay zero; it is written even
  // when the status is a failure.
  std::ranges::copy(payload, report.begin() + 1);
  if (status == device::kHidSuccess) lastInputReport_.assign(report.begin(), report.end());
  return status;
}

// Slots are filled in order while the script keeps saying yes, up to reportCount. Byte 0 is one of
// two record IDs, the status ID, or zero, and a short payload leaves the rest of the slot zero.
void ScriptedHidLibrary::FillInterruptReports(std::span<std::uint8_t> buffer,
                                              std::uint32_t reportCount, std::uint16_t reportSize,
                                              std::uint32_t* bytesReturned) {
  std::size_t filled = 0;
  for (std::uint32_t slot = 0; slot < reportCount && script_.ConsumeBool(); ++slot) {
    // The subspan stays inside the buffer because AnswerInterruptRead checked that the buffer
    // holds inputSize_ times reportCount bytes.
    const auto report = buffer.subspan(filled, reportSize);
    report[0] = script_.PickValueInArray<std::uint8_t>({device::kReportSleepInductionRecord,
                                                        device::kReportLightTherapyRecord,
                                                        device::kReportStatusIn, std::uint8_t{0}});
    const std::vector<std::uint8_t> payload =
        script_.ConsumeBytes<std::uint8_t>(std::size_t{reportSize} - 1);
    std::ranges::copy(payload, report.begin() + 1);
    filled += reportSize;
  }
  // The count may also disagree with the reports, as a faulty backend's would.
  *bytesReturned = script_.ConsumeBool() ? script_.ConsumeIntegral<std::uint32_t>()
                                         : static_cast<std::uint32_t>(filled);
}

void ScriptedHidLibrary::AnswerInterruptRead(device::HidCall& call) {
  if (!IsOpenHandle(call.device)) {
    call.status = device::kHidInvalidHandle;
    return;
  }
  FUZZ_CHECK(call.bytesReturned != nullptr);
  // The tool must query the request limit and input length before reading, and keep its request
  // within them; inputSize_ > 0 also keeps reportSize - 1 from wrapping when slots are filled.
  FUZZ_CHECK(call.reportCount <= maxReportRequest_);
  FUZZ_CHECK(inputSize_ > 0 && call.buffer.size() == std::size_t{inputSize_} * call.reportCount);
  // Like control reads, the tool must hand in a zeroed buffer, so any byte seen afterward came
  // from this script.
  FUZZ_CHECK(AllZero(call.buffer));
  call.status = NextStatus();
  // Reports are filled only when call.Answered() holds for the drawn status; otherwise the buffer
  // and bytesReturned are left as the tool set them.
  if (call.Answered()) {
    FillInterruptReports(call.buffer, call.reportCount, inputSize_, call.bytesReturned);
  }
}

}  // namespace ombrel::fuzz
