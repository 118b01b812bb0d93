// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/virtual/virtual_hid_library.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>
#include <utility>

#include "device/device_strings.h"

namespace ombrel::device {

// Each device is owned by devices_ through a unique_ptr, so its address stays fixed as the vector
// grows; OpenHandle::device keeps that raw pointer for the library's lifetime.
struct VirtualHidLibrary::Device {
  VirtualDeviceDescriptor descriptor;
  VirtualOmbrel firmware;
  DeviceFaults faults;
  bool plugged = false;
  // Grows at each plug, so handles of an earlier plug-in stay dead.
  std::uint64_t plugSession = 0;
  // The token of the one handle allowed open at a time: Open refuses a second while it is set, and
  // Unplug clears it so the device can be opened again after a replug, while the old entry stays
  // in handles_ until Close.
  std::uintptr_t openHandle = 0;  // 0: not open
  // When set, each report transfer waits out its handle's time-out and fails; see WaitOutSilence.
  bool silent = false;
};

namespace {

// UTF-8 continuation bytes have the bit pattern 10xxxxxx, so masking the top two bits and
// comparing with 0x80 recognises them.
bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// NUL-terminated and cut to fit, never in the middle of a UTF-8 character.
HidStatus CopyString(std::string_view text, std::span<char> buffer) {
  if (buffer.empty()) return kHidInvalidBuffer;
  std::size_t length = std::min(text.size(), buffer.size() - 1);
  while (length > 0 && length < text.size() && IsUtf8Continuation(text[length])) --length;
  std::copy_n(text.begin(), length, buffer.begin());
  buffer[length] = '\0';
  return kHidSuccess;
}

// Tokens and handles convert both ways by cast; a handle is never dereferenced, only looked up in
// handles_, so an unknown value just misses the map.
HidDevice HandleFor(std::uintptr_t token) { return reinterpret_cast<HidDevice>(token); }
std::uintptr_t TokenOf(HidDevice handle) { return reinterpret_cast<std::uintptr_t>(handle); }

}  // namespace

// The clock is handed to each device's firmware as AddDevice builds it.
VirtualHidLibrary::VirtualHidLibrary(MonotonicClock clock) : clock_(std::move(clock)) {}

VirtualHidLibrary::~VirtualHidLibrary() = default;

// ------------------------------------------------------------ the bench

bool VirtualHidLibrary::AddDevice(VirtualDeviceConfig config) {
  // Find compares with SameDevicePath, so a path it judges equal to an existing one is refused as
  // a duplicate.
  if (config.descriptor.path.empty() || Find(config.descriptor.path) != nullptr) return false;
  // The device starts unplugged with session 0, so the Plug below does the real arrival: it bumps
  // the session to 1 and announces it.
  auto device = std::make_unique<Device>(Device{
      std::move(config.descriptor),
      VirtualOmbrel(clock_, std::move(config.state), config.behaviour), std::move(config.faults)});
  // The path is copied before the move, since device is empty after push_back.
  const std::string path = device->descriptor.path;
  devices_.push_back(std::move(device));
  if (config.plugged) Plug(path);
  return true;
}

bool VirtualHidLibrary::Plug(std::string_view path) {
  Device* device = Find(path);
  if (device == nullptr || device->plugged) return false;
  device->plugged = true;
  // Handles remember the session they were opened in, so after Unplug and Plug, Resolve still
  // rejects a handle from the earlier plug-in.
  ++device->plugSession;
  Announce(DeviceEvent::Arrival, device->descriptor.path);
  return true;
}

bool VirtualHidLibrary::Unplug(std::string_view path) {
  Device* device = Find(path);
  if (device == nullptr || !device->plugged) return false;
  device->plugged = false;
  // Only the device's link to its handle is cleared; the handles_ entry survives so Close can
  // release it and GetString can still name the device.
  device->openHandle = 0;
  Announce(DeviceEvent::RemoveComplete, device->descriptor.path);
  return true;
}

bool VirtualHidLibrary::SetSilent(std::string_view path, bool silent) {
  Device* device = Find(path);
  if (device == nullptr) return false;
  device->silent = silent;
  return true;
}

VirtualOmbrel* VirtualHidLibrary::Firmware(std::string_view path) {
  Device* device = Find(path);
  return device != nullptr ? &device->firmware : nullptr;
}

DeviceFaults* VirtualHidLibrary::Faults(std::string_view path) {
  Device* device = Find(path);
  return device != nullptr ? &device->faults : nullptr;
}

std::vector<std::string> VirtualHidLibrary::DevicePaths() const {
  std::vector<std::string> paths;
  for (const auto& device : devices_) paths.push_back(device->descriptor.path);
  return paths;
}

void VirtualHidLibrary::Subscribe(DeviceEventListener listener) { listener_ = std::move(listener); }

// A copy, so a listener that subscribes anew while it runs stays alive.
void VirtualHidLibrary::Announce(DeviceEvent event, const std::string& path) const {
  const DeviceEventListener listener = listener_;
  if (listener) listener(event, path);
}

VirtualHidLibrary::Device* VirtualHidLibrary::Find(std::string_view path) const {
  for (const auto& device : devices_) {
    if (SameDevicePath(device->descriptor.path, path)) return device.get();
  }
  return nullptr;
}

// The index counts only plugged devices with matching vendor and product ids, in the order they
// were added. Example: A plugged, B unplugged, C plugged, all matching: index 1 gives C.
VirtualHidLibrary::Device* VirtualHidLibrary::AttachedAt(std::uint32_t index,
                                                         std::uint16_t vendorId,
                                                         std::uint16_t productId) const {
  for (const auto& device : devices_) {
    if (!device->plugged || device->descriptor.vendorId != vendorId ||
        device->descriptor.productId != productId) {
      continue;
    }
    if (index == 0) return device.get();
    --index;
  }
  return nullptr;
}

// Two distinct failures: an unknown token gives kHidInvalidHandle, while a known one whose device
// is unplugged or was replugged since opening gives kHidDeviceNotFound.
HidStatus VirtualHidLibrary::Resolve(HidDevice handle, Device** device) const {
  const auto open = handles_.find(TokenOf(handle));
  if (open == handles_.end()) return kHidInvalidHandle;
  Device* target = open->second.device;
  if (!target->plugged || target->plugSession != open->second.plugSession) {
    return kHidDeviceNotFound;
  }
  *device = target;
  return kHidSuccess;
}

std::optional<HidStatus> VirtualHidLibrary::WaitOutSilence(HidDevice handle, const Device& device,
                                                           Transfer transfer) const {
  // nullopt lets the caller go on to the firmware; only a silent device looks up the handle's
  // time-outs.
  if (!device.silent) return std::nullopt;
  const auto open = handles_.find(TokenOf(handle));
  if (open == handles_.end()) return kHidInvalidHandle;
  const bool read = transfer == Transfer::Read;
  // Really waited, on the steady clock: what is measured is how long a
  // caller stays blocked when its device does not answer.
  std::this_thread::sleep_for(
      std::chrono::milliseconds(read ? open->second.readTimeoutMs : open->second.writeTimeoutMs));
  return read ? kHidReadTimedOut : kHidWriteTimedOut;
}

// ------------------------------------------------- enumeration and strings

std::uint32_t VirtualHidLibrary::GetNumHidDevices(std::uint16_t vendorId, std::uint16_t productId) {
  // Counts exactly the devices AttachedAt walks, so indices 0 to count minus 1 are the ones Open
  // and GetHidString accept.
  return static_cast<std::uint32_t>(std::ranges::count_if(devices_, [&](const auto& device) {
    return device->plugged && device->descriptor.vendorId == vendorId &&
           device->descriptor.productId == productId;
  }));
}

namespace {

HidStatus ReadString(const VirtualDeviceDescriptor& descriptor, DeviceFaults& faults,
                     std::uint8_t type, std::span<char> buffer) {
  // An empty buffer is refused before any fault point is consumed.
  if (buffer.empty()) return kHidInvalidBuffer;
  switch (type) {
    case kHidPathString:
      // An armed fault is taken here in place of the string, so the next read of the same string
      // succeeds unless another is armed; serials have no fault point.
      if (auto fault = faults.Take(FaultPoint::ReadPath)) return *fault;
      return CopyString(descriptor.path, buffer);
    case kHidProductString:
      if (auto fault = faults.Take(FaultPoint::ReadProduct)) return *fault;
      return CopyString(descriptor.product, buffer);
    case kHidSerialString:
      // An empty serial means the device has none, and reading it is a device error.
      return descriptor.serial.empty() ? kHidDeviceError : CopyString(descriptor.serial, buffer);
    default:
      return kHidDeviceError;  // the Ombrel has no other strings
  }
}

}  // namespace

HidStatus VirtualHidLibrary::GetHidString(std::uint32_t index, std::uint16_t vendorId,
                                          std::uint16_t productId, std::uint8_t type,
                                          std::span<char> buffer) {
  // Enumeration-time strings go by index among attached devices, not by handle.
  Device* device = AttachedAt(index, vendorId, productId);
  if (device == nullptr) return kHidDeviceNotFound;
  return ReadString(device->descriptor, device->faults, type, buffer);
}

HidStatus VirtualHidLibrary::GetString(HidDevice handle, std::uint8_t type,
                                       std::span<char> buffer) {
  // The strings were taken when the device opened, so an open handle still
  // names its device after the device has gone: that is how a removal
  // notice is matched to the open device.
  const auto open = handles_.find(TokenOf(handle));
  if (open == handles_.end()) return kHidInvalidHandle;
  // Resolve is skipped on purpose, so neither the plug state nor the session is checked here.
  Device* device = open->second.device;
  return ReadString(device->descriptor, device->faults, type, buffer);
}

// ---------------------------------------------------------- open and close

HidStatus VirtualHidLibrary::Open(HidDevice* handle, std::uint32_t index, std::uint16_t vendorId,
                                  std::uint16_t productId, std::uint32_t /*inputBufferCount*/) {
  // With no place to put the handle nothing else is checked.
  if (handle == nullptr) return kHidInvalidBuffer;
  *handle = nullptr;
  Device* device = AttachedAt(index, vendorId, productId);
  if (device == nullptr) return kHidDeviceNotFound;
  // The Open fault is taken before the already-opened check, so an armed fault is consumed even on
  // a device that is already open.
  if (auto fault = device->faults.Take(FaultPoint::Open)) return *fault;
  if (device->openHandle != 0) return kHidDeviceAlreadyOpened;
  // Tokens start at 1 and only grow, so 0 can mean not open and a closed handle's token never
  // names a later handle.
  const std::uintptr_t token = nextHandle_++;
  // Records the device's current plug session, which Resolve compares against later.
  handles_[token] = {device, device->plugSession};
  device->openHandle = token;
  *handle = HandleFor(token);
  return kHidSuccess;
}

// Only a silent device waits them out; an answering one replies at once.
void VirtualHidLibrary::SetTimeouts(HidDevice handle, std::uint32_t getReportTimeoutMs,
                                    std::uint32_t setReportTimeoutMs) {
  const auto open = handles_.find(TokenOf(handle));
  // Unknown handles are ignored; the time-outs live per handle and start at
  // kVirtualDefaultTimeoutMs.
  if (open == handles_.end()) return;
  open->second.readTimeoutMs = getReportTimeoutMs;
  open->second.writeTimeoutMs = setReportTimeoutMs;
}

// True only for a known handle whose device is still plugged in the session it was opened in.
bool VirtualHidLibrary::IsOpened(HidDevice handle) {
  Device* device = nullptr;
  return Resolve(handle, &device) == kHidSuccess;
}

HidStatus VirtualHidLibrary::Close(HidDevice handle) {
  const auto open = handles_.find(TokenOf(handle));
  if (open == handles_.end()) return kHidInvalidHandle;
  Device* device = open->second.device;
  // Close skips Resolve, so stale handles are released too; the device's link is cleared only if
  // it still names this handle, not a newer one opened after a replug.
  if (device->openHandle == open->first) device->openHandle = 0;
  handles_.erase(open);
  // The handle is already gone when the Close fault is taken, so even a failing Close releases it.
  if (auto fault = device->faults.Take(FaultPoint::Close)) return *fault;
  return kHidSuccess;
}

HidGuid VirtualHidLibrary::GetHidGuid() { return kHidInterfaceClass; }

HidStatus VirtualHidLibrary::GetHidLibraryVersion(HidLibraryVersion* version) {
  if (version == nullptr) return kHidInvalidBuffer;
  *version = kVirtualLibraryVersion;
  return kHidSuccess;
}

// ------------------------------------------------------------ report sizes

std::uint16_t VirtualHidLibrary::GetOutputReportBufferLength(HidDevice handle) {
  Device* device = nullptr;
  // A handle Resolve rejects reads as size 0; the three size getters below work the same way.
  return Resolve(handle, &device) == kHidSuccess ? device->descriptor.outputReportSize : 0;
}

std::uint16_t VirtualHidLibrary::GetInputReportBufferLength(HidDevice handle) {
  Device* device = nullptr;
  return Resolve(handle, &device) == kHidSuccess ? device->descriptor.inputReportSize : 0;
}

std::uint16_t VirtualHidLibrary::GetFeatureReportBufferLength(HidDevice handle) {
  Device* device = nullptr;
  return Resolve(handle, &device) == kHidSuccess ? device->descriptor.featureReportSize : 0;
}

std::uint32_t VirtualHidLibrary::GetMaxReportRequest(HidDevice handle) {
  Device* device = nullptr;
  return Resolve(handle, &device) == kHidSuccess ? device->descriptor.maxReportRequest : 0;
}

// ----------------------------------------------------------------- reports

// Every transfer takes a buffer of exactly the size the library announces.
HidStatus VirtualHidLibrary::SetOutputReport_Interrupt(HidDevice handle,
                                                       std::span<const std::uint8_t> report) {
  Device* device = nullptr;
  // Checks run handle, buffer size, silence, fault, firmware, so a wrong-sized buffer fails at
  // once even on a silent device, and a fault is consumed only by a transfer that would otherwise
  // reach the firmware.
  if (const HidStatus status = Resolve(handle, &device); status != kHidSuccess) return status;
  if (report.empty() || report.size() != device->descriptor.outputReportSize) {
    return kHidInvalidBuffer;
  }
  if (auto silence = WaitOutSilence(handle, *device, Transfer::Write)) return *silence;
  // The report id in byte 0 goes to Take along with the fault point.
  if (auto fault = device->faults.Take(FaultPoint::OutputReport, report[0])) return *fault;
  // A report the firmware refuses becomes kHidTransferFailed.
  return device->firmware.HandleOutputReport(report) ? kHidSuccess : kHidTransferFailed;
}

HidStatus VirtualHidLibrary::SetFeatureReport_Control(HidDevice handle,
                                                      std::span<const std::uint8_t> report) {
  Device* device = nullptr;
  if (const HidStatus status = Resolve(handle, &device); status != kHidSuccess) return status;
  if (report.empty() || report.size() != device->descriptor.featureReportSize) {
    return kHidInvalidBuffer;
  }
  if (auto silence = WaitOutSilence(handle, *device, Transfer::Write)) return *silence;
  if (auto fault = device->faults.Take(FaultPoint::FeatureReport, report[0])) return *fault;
  return device->firmware.HandleFeatureReport(report) ? kHidSuccess : kHidTransferFailed;
}

HidStatus VirtualHidLibrary::GetInputReport_Control(HidDevice handle,
                                                    std::span<std::uint8_t> report) {
  Device* device = nullptr;
  if (const HidStatus status = Resolve(handle, &device); status != kHidSuccess) return status;
  if (report.empty() || report.size() != device->descriptor.inputReportSize) {
    return kHidInvalidBuffer;
  }
  // A control read that times out is a failed transfer, as the hidapi backend reports it.
  if (WaitOutSilence(handle, *device, Transfer::Read)) return kHidTransferFailed;
  if (auto fault = device->faults.Take(FaultPoint::InputReport, report[0])) return *fault;
  // Everything after the report id in byte 0 is zeroed, so the firmware fills a clean buffer for
  // the id the caller asked for.
  std::fill(report.begin() + 1, report.end(), std::uint8_t{0});
  return device->firmware.AnswerInputReport(report) ? kHidSuccess : kHidTransferFailed;
}

// Injected reports come first, then the firmware's due measurement reports,
// each in its own slot of the input report size, cut or zero-filled to it.
std::uint32_t VirtualHidLibrary::CollectInterruptReports(Device& device,
                                                         std::span<std::uint8_t> buffer,
                                                         std::uint32_t reportCount) {
  const std::size_t slotSize = device.descriptor.inputReportSize;
  std::uint32_t collected = 0;
  while (collected < reportCount) {
    std::vector<std::uint8_t> report;
    // Injected reports are always taken before any due firmware report.
    if (auto injected = device.faults.TakeInjectedReport()) {
      report = std::move(*injected);
    } else if (auto due = device.firmware.TakeDueInterruptReport()) {
      // A lost report drops the due report without using a slot, and the loop tries again;
      // injected reports are never lost.
      if (device.faults.TakeLostReport()) continue;
      report.assign(due->begin(), due->end());
    } else {
      break;
    }
    // Slot n starts at n times the slot size; with 64-byte slots the third report goes to bytes
    // 128 to 191. The caller passes no more slots than the buffer holds.
    const auto slot = buffer.subspan(collected * slotSize, slotSize);
    const std::size_t kept = std::min(report.size(), slotSize);
    std::copy_n(report.begin(), kept, slot.begin());
    // A shorter report is zero-filled to the slot: a 10-byte injected report fills 10 bytes of a
    // 64-byte slot and zeroes the other 54.
    std::fill(slot.begin() + static_cast<std::ptrdiff_t>(kept), slot.end(), std::uint8_t{0});
    ++collected;
  }
  return collected;
}

HidStatus VirtualHidLibrary::GetInputReport_Interrupt(HidDevice handle,
                                                      std::span<std::uint8_t> buffer,
                                                      std::uint32_t reportCount,
                                                      std::uint32_t* bytesReturned) {
  // Checked first, before the handle, since every later path may write through it.
  if (bytesReturned == nullptr) return kHidInvalidBuffer;
  Device* device = nullptr;
  if (const HidStatus status = Resolve(handle, &device); status != kHidSuccess) return status;
  const std::size_t slotSize = device->descriptor.inputReportSize;
  // The request must be between 1 and the device's maxReportRequest.
  if (reportCount == 0 || reportCount > device->descriptor.maxReportRequest) {
    return kHidInvalidBuffer;
  }
  // Only whole slots count: 130 bytes with 64-byte slots hold 2. A slot size of 0 would make the
  // division undefined, so it is refused as no slots.
  const std::size_t slotsInBuffer = slotSize == 0 ? 0 : buffer.size() / slotSize;
  if (slotsInBuffer == 0) return kHidInvalidBuffer;
  if (auto silence = WaitOutSilence(handle, *device, Transfer::Read)) {
    *bytesReturned = 0;
    return *silence;
  }
  if (auto fault = device->faults.Take(FaultPoint::InterruptRead)) {
    // Only a timed-out fault reports zero bytes; other faults leave *bytesReturned as the caller
    // left it.
    if (*fault == kHidReadTimedOut) *bytesReturned = 0;
    return *fault;
  }
  // At most as many reports as both the request and the buffer allow.
  const auto slots = static_cast<std::uint32_t>(std::min<std::size_t>(reportCount, slotsInBuffer));
  // A short collection still returns what came: asking for 4 with 2 due and 64-byte slots gives
  // 128 bytes and kHidReadTimedOut.
  const std::uint32_t collected = CollectInterruptReports(*device, buffer, slots);
  *bytesReturned = static_cast<std::uint32_t>(collected * slotSize);
  // The real library waits out its read time-out when fewer reports came.
  return collected == reportCount ? kHidSuccess : kHidReadTimedOut;
}

}  // namespace ombrel::device
