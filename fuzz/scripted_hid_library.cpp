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
  return reinterpret_cast<HidDevice>(const_cast<ScriptedHidLibrary*>(this));
}

HidDevice ScriptedHidLibrary::OpenWithoutScript() {
  opened_ = true;
  return Handle();
}

bool ScriptedHidLibrary::IsOpenHandle(HidDevice device) const {
  return opened_ && device == Handle();
}

HidStatus ScriptedHidLibrary::NextStatus() {
  const auto byte = script_.ConsumeIntegral<std::uint8_t>();
  return byte < kFirstFailureByte ? device::kHidSuccess
                                  : static_cast<HidStatus>(byte - kFirstFailureByte + 1);
}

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
  const HidStatus status = NextStatus();
  if (status != device::kHidSuccess || buffer.empty()) return status;
  if (script_.ConsumeBool()) {
    std::vector<char> text = script_.ConsumeBytes<char>(buffer.size());
    text.resize(buffer.size(), '~');
    std::ranges::copy(text, buffer.begin());
    return status;
  }
  const auto length = script_.ConsumeIntegralInRange<std::size_t>(0, buffer.size() - 1);
  const std::vector<char> text = script_.ConsumeBytes<char>(length);
  std::ranges::copy(text, buffer.begin());
  buffer[text.size()] = '\0';
  return status;
}

std::uint32_t ScriptedHidLibrary::GetNumHidDevices(std::uint16_t, std::uint16_t) {
  if (!deviceCount_ || script_.ConsumeBool()) {
    deviceCount_ = script_.ConsumeIntegralInRange<std::uint32_t>(0, kMostDevices);
  }
  return *deviceCount_;
}

HidStatus ScriptedHidLibrary::GetHidString(std::uint32_t index, std::uint16_t, std::uint16_t,
                                           std::uint8_t type, std::span<char> buffer) {
  const auto known = strings_.find({index, type});
  if (known != strings_.end() && known->second.size() == buffer.size() && !script_.ConsumeBool()) {
    std::ranges::copy(known->second, buffer.begin());
    return device::kHidSuccess;
  }
  const HidStatus status = FillString(buffer);
  if (status == device::kHidSuccess) strings_[{index, type}].assign(buffer.begin(), buffer.end());
  return status;
}

HidStatus ScriptedHidLibrary::GetString(HidDevice device, std::uint8_t, std::span<char> buffer) {
  if (!IsOpenHandle(device)) return device::kHidInvalidHandle;
  return FillString(buffer);
}

HidStatus ScriptedHidLibrary::Open(HidDevice* device, std::uint32_t, std::uint16_t, std::uint16_t,
                                   std::uint32_t) {
  FUZZ_CHECK(device != nullptr);
  const HidStatus status = NextStatus();
  if (status == device::kHidSuccess) {
    *device = OpenWithoutScript();
  }
  return status;
}

void ScriptedHidLibrary::SetTimeouts(HidDevice, std::uint32_t, std::uint32_t) {}

bool ScriptedHidLibrary::IsOpened(HidDevice device) { return IsOpenHandle(device); }

HidStatus ScriptedHidLibrary::Close(HidDevice device) {
  if (!IsOpenHandle(device)) return device::kHidInvalidHandle;
  opened_ = false;
  return NextStatus();
}

device::HidGuid ScriptedHidLibrary::GetHidGuid() { return device::kHidInterfaceClass; }

HidStatus ScriptedHidLibrary::GetHidLibraryVersion(device::HidLibraryVersion* version) {
  FUZZ_CHECK(version != nullptr);
  const HidStatus status = NextStatus();
  if (status == device::kHidSuccess) {
    version->major = script_.ConsumeIntegral<std::uint8_t>();
    version->minor = script_.ConsumeIntegral<std::uint8_t>();
    version->release = script_.ConsumeBool();
  }
  return status;
}

std::uint16_t ScriptedHidLibrary::GetOutputReportBufferLength(HidDevice device) {
  outputSize_ = IsOpenHandle(device) ? NextReportSize() : 0;
  return outputSize_;
}

std::uint16_t ScriptedHidLibrary::GetInputReportBufferLength(HidDevice device) {
  inputSize_ = IsOpenHandle(device) ? NextReportSize() : 0;
  return inputSize_;
}

std::uint16_t ScriptedHidLibrary::GetFeatureReportBufferLength(HidDevice device) {
  featureSize_ = IsOpenHandle(device) ? NextReportSize() : 0;
  return featureSize_;
}

std::uint32_t ScriptedHidLibrary::GetMaxReportRequest(HidDevice device) {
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

HidStatus ScriptedHidLibrary::SetOutputReport_Interrupt(HidDevice device,
                                                        std::span<const std::uint8_t> report) {
  lastSentReport_.assign(report.begin(), report.end());
  if (!IsOpenHandle(device)) return device::kHidInvalidHandle;
  FUZZ_CHECK(!report.empty() && report.size() == outputSize_);
  FUZZ_CHECK(report[0] >= device::kReportClockOut && report[0] <= device::kReportUsageResetOut);
  return NextStatus();
}

HidStatus ScriptedHidLibrary::SetFeatureReport_Control(HidDevice device,
                                                       std::span<const std::uint8_t> report) {
  lastSentReport_.assign(report.begin(), report.end());
  if (!IsOpenHandle(device)) return device::kHidInvalidHandle;
  FUZZ_CHECK(!report.empty() && report.size() == featureSize_);
  FUZZ_CHECK(report[0] == device::kReportMeasurementCommand);
  return NextStatus();
}

HidStatus ScriptedHidLibrary::GetInputReport_Control(HidDevice device,
                                                     std::span<std::uint8_t> report) {
  if (!IsOpenHandle(device)) return device::kHidInvalidHandle;
  FUZZ_CHECK(!report.empty() && report.size() == inputSize_);
  FUZZ_CHECK(report[0] >= device::kReportClockIn && report[0] <= device::kReportUsageIn);
  FUZZ_CHECK(AllZero(report.subspan(1)));
  const HidStatus status = NextStatus();
  // A failing library may still leave half a transfer behind.
  const std::vector<std::uint8_t> payload = script_.ConsumeBytes<std::uint8_t>(
      script_.ConsumeIntegralInRange<std::size_t>(0, report.size() - 1));
  std::ranges::copy(payload, report.begin() + 1);
  if (status == device::kHidSuccess) lastInputReport_.assign(report.begin(), report.end());
  return status;
}

void ScriptedHidLibrary::FillInterruptReports(std::span<std::uint8_t> buffer,
                                              std::uint32_t reportCount, std::uint16_t reportSize,
                                              std::uint32_t* bytesReturned) {
  std::size_t filled = 0;
  for (std::uint32_t slot = 0; slot < reportCount && script_.ConsumeBool(); ++slot) {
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

HidStatus ScriptedHidLibrary::GetInputReport_Interrupt(HidDevice device,
                                                       std::span<std::uint8_t> buffer,
                                                       std::uint32_t reportCount,
                                                       std::uint32_t* bytesReturned) {
  if (!IsOpenHandle(device)) return device::kHidInvalidHandle;
  FUZZ_CHECK(bytesReturned != nullptr);
  FUZZ_CHECK(reportCount <= maxReportRequest_);
  FUZZ_CHECK(inputSize_ > 0 && buffer.size() == std::size_t{inputSize_} * reportCount);
  FUZZ_CHECK(AllZero(buffer));
  const HidStatus status = NextStatus();
  if (status == device::kHidSuccess || status == device::kHidReadTimedOut) {
    FillInterruptReports(buffer, reportCount, inputSize_, bytesReturned);
  }
  return status;
}

}  // namespace ombrel::fuzz
