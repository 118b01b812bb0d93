// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/hidapi_library.h"

#include <hidapi/hidapi.h>

#include <algorithm>
#include <limits>

#include "device/hid_constants.h"
#include "device/hidapi/utf8_text.h"

namespace ombrel::device {
namespace {

// Handles given to callers are map keys cast to pointers; the pointer is never dereferenced, only
// turned back into its number by NumberOf for lookup in opened_.
HidDevice HandleOf(std::uintptr_t number) { return reinterpret_cast<HidDevice>(number); }

std::uintptr_t NumberOf(HidDevice device) { return reinterpret_cast<std::uintptr_t>(device); }

// Shared by the index-based and the handle-based string calls. A missing serial or product gives
// kHidDeviceError rather than an empty string.
HidStatus CopyDeviceString(std::uint8_t type, const ListedDevice& strings, std::span<char> buffer) {
  // Needed here as well because GetString reaches this function without checking the buffer; an
  // empty buffer wins even over an unknown type.
  if (buffer.empty()) return kHidInvalidBuffer;
  switch (type) {
    case kHidPathString:
      return CopyTextToBuffer(strings.path, buffer);
    case kHidSerialString:
      return strings.serial ? CopyTextToBuffer(*strings.serial, buffer) : kHidDeviceError;
    case kHidProductString:
      return strings.product ? CopyTextToBuffer(*strings.product, buffer) : kHidDeviceError;
    default:
      return kHidUnknownError;  // a string type this backend does not know
  }
}

}  // namespace

HidapiLibrary::HidapiLibrary(HidPlatform platform) : platform_(std::move(platform)) {}

// Closing each device stops its worker before the platform goes away.
HidapiLibrary::~HidapiLibrary() { opened_.clear(); }

// Replaces the cached list and records the IDs it was made for. The count is clamped to the uint32
// range, so an oversized list reports the maximum rather than wrapping.
std::uint32_t HidapiLibrary::GetNumHidDevices(std::uint16_t vendorId, std::uint16_t productId) {
  listed_ = StableDeviceList(platform_.enumerate(vendorId, productId));
  listedIds_ = {vendorId, productId};
  return static_cast<std::uint32_t>(
      std::min<std::size_t>(listed_.size(), std::numeric_limits<std::uint32_t>::max()));
}

const ListedDevice* HidapiLibrary::ListedAt(std::uint32_t index, std::uint16_t vendorId,
                                            std::uint16_t productId) {
  const std::pair<std::uint16_t, std::uint16_t> ids{vendorId, productId};
  // A list made for other IDs, or no list yet (listedIds_ empty), is rebuilt first, so Open or
  // GetHidString work without a prior count. With the same IDs the cached list is reused even if
  // devices have changed since.
  if (listedIds_ != ids) GetNumHidDevices(vendorId, productId);
  // An index equal to or past the size gives nullptr, which the callers report as
  // kHidDeviceNotFound.
  return index < listed_.size() ? &listed_[index] : nullptr;
}

HidStatus HidapiLibrary::GetHidString(std::uint32_t index, std::uint16_t vendorId,
                                      std::uint16_t productId, std::uint8_t type,
                                      std::span<char> buffer) {
  // Checked before ListedAt so an empty buffer never triggers a fresh enumeration.
  if (buffer.empty()) return kHidInvalidBuffer;
  const ListedDevice* listed = ListedAt(index, vendorId, productId);
  if (listed == nullptr) return kHidDeviceNotFound;
  return CopyDeviceString(type, *listed, buffer);
}

HidStatus HidapiLibrary::GetString(HidDevice device, std::uint8_t type, std::span<char> buffer) {
  const OpenedDevice* opened = Find(device);
  if (opened == nullptr) return kHidInvalidHandle;
  return CopyDeviceString(type, opened->strings, buffer);
}

ReportSizes HidapiLibrary::SizesOf(const std::string& path) const {
  // A size set that is Empty() counts as no answer, so it falls back as well.
  if (const auto sizes = platform_.readReportSizes(path); sizes && !sizes->Empty()) return *sizes;
  // No sizes from the system (sysfs hidden, as in some sandboxes): the Ombrel's
  // reports are all of this size, so its traffic still fits.
  return ReportSizes{kOmbrelReportSize, kOmbrelReportSize, kOmbrelReportSize};
}

HidStatus HidapiLibrary::Open(HidDevice* device, std::uint32_t index, std::uint16_t vendorId,
                              std::uint16_t productId, std::uint32_t inputBufferCount) {
  if (device == nullptr) return kHidInvalidHandle;
  *device = nullptr;
  const ListedDevice* listed = ListedAt(index, vendorId, productId);
  if (listed == nullptr) return kHidDeviceNotFound;
  // Compares paths, not indices, so the same node cannot be opened twice even under another index
  // or after the list was rebuilt.
  const bool alreadyOpen = std::any_of(opened_.begin(), opened_.end(), [&](const auto& entry) {
    return entry.second.strings.path == listed->path;
  });
  if (alreadyOpen) return kHidDeviceAlreadyOpened;

  // Starts as an error so a platform that returns nullptr without setting a reason still yields a
  // failure.
  HidStatus failure = kHidDeviceError;
  std::unique_ptr<HidTransport> transport = platform_.open(listed->path, &failure);
  // A platform that fails but reports kHidSuccess is turned into kHidDeviceError, so a null
  // transport is never reported as success.
  if (transport == nullptr) return failure == kHidSuccess ? kHidDeviceError : failure;

  // Post-increment starts handles at 1, so a valid handle is never null; the counter only grows,
  // which keeps closed handles from matching a later device.
  const HandleNumber number = nextHandle_++;
  // The strings are copied, so GetString keeps answering after the list is rebuilt; sizes are read
  // once here and fixed for the life of the handle.
  opened_.emplace(number, OpenedDevice{
                              .strings = *listed,
                              .sizes = SizesOf(listed->path),
                              .channel = std::make_unique<DeviceChannel>(std::move(transport),
                                                                         inputBufferCount),
                          });
  *device = HandleOf(number);
  return kHidSuccess;
}

// The returned pointer stays valid until Close erases that entry or the library is destroyed.
HidapiLibrary::OpenedDevice* HidapiLibrary::Find(HidDevice device) {
  const auto found = opened_.find(NumberOf(device));
  return found == opened_.end() ? nullptr : &found->second;
}

void HidapiLibrary::SetTimeouts(HidDevice device, std::uint32_t getReportTimeoutMs,
                                std::uint32_t setReportTimeoutMs) {
  // An unknown handle is ignored silently, since this call has no status to return.
  if (OpenedDevice* opened = Find(device)) {
    opened->channel->SetTimeouts(std::chrono::milliseconds(getReportTimeoutMs),
                                 std::chrono::milliseconds(setReportTimeoutMs));
  }
}

bool HidapiLibrary::IsOpened(HidDevice device) { return Find(device) != nullptr; }

HidStatus HidapiLibrary::Close(HidDevice device) {
  const auto found = opened_.find(NumberOf(device));
  if (found == opened_.end()) return kHidInvalidHandle;
  // A worker stuck in the kernel closes the device itself once it returns.
  opened_.erase(found);
  return kHidSuccess;
}

HidGuid HidapiLibrary::GetHidGuid() { return kHidInterfaceClass; }

HidStatus HidapiLibrary::GetHidLibraryVersion(HidLibraryVersion* version) {
  if (version == nullptr) return kHidInvalidBuffer;
  // Taken from hidapi's headers at build time, not from the library loaded at run time.
  version->major = HID_API_VERSION_MAJOR;
  version->minor = HID_API_VERSION_MINOR;
  version->release = true;
  return kHidSuccess;
}

std::uint16_t HidapiLibrary::GetOutputReportBufferLength(HidDevice device) {
  const OpenedDevice* opened = Find(device);
  // Unknown handles give 0, as do the input and feature length calls below.
  return opened ? opened->sizes.output : 0;
}

std::uint16_t HidapiLibrary::GetInputReportBufferLength(HidDevice device) {
  const OpenedDevice* opened = Find(device);
  return opened ? opened->sizes.input : 0;
}

std::uint16_t HidapiLibrary::GetFeatureReportBufferLength(HidDevice device) {
  const OpenedDevice* opened = Find(device);
  return opened ? opened->sizes.feature : 0;
}

std::uint32_t HidapiLibrary::GetMaxReportRequest(HidDevice device) {
  // The same fixed limit for every open device; 0 marks an unknown handle.
  return Find(device) ? kOmbrelMaxReportRequest : 0;
}

HidStatus HidapiLibrary::SetOutputReport_Interrupt(HidDevice device,
                                                   std::span<const std::uint8_t> report) {
  OpenedDevice* opened = Find(device);
  return opened ? opened->channel->SendOutputReport(report) : kHidInvalidHandle;
}

HidStatus HidapiLibrary::SetFeatureReport_Control(HidDevice device,
                                                  std::span<const std::uint8_t> report) {
  OpenedDevice* opened = Find(device);
  return opened ? opened->channel->SendFeatureReport(report) : kHidInvalidHandle;
}

HidStatus HidapiLibrary::GetInputReport_Control(HidDevice device, std::span<std::uint8_t> report) {
  OpenedDevice* opened = Find(device);
  return opened ? opened->channel->GetInputReport(report) : kHidInvalidHandle;
}

HidStatus HidapiLibrary::GetInputReport_Interrupt(HidDevice device, std::span<std::uint8_t> buffer,
                                                  std::uint32_t reportCount,
                                                  std::uint32_t* bytesReturned) {
  OpenedDevice* opened = Find(device);
  if (opened == nullptr) return kHidInvalidHandle;
  // The channel gets the input size fixed at open (from the system or the fallback), not a size
  // derived from the caller's buffer.
  return opened->channel->ReadInputReports(buffer, opened->sizes.input, reportCount, bytesReturned);
}

}  // namespace ombrel::device
