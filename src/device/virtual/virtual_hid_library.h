// SPDX-License-Identifier: GPL-3.0-or-later
// The device library with virtual Ombrels behind it: devices that arrive and
// leave at run time, each with its own firmware, report sizes and faults.
// Handles are tokens, never pointers to memory, so a stale or foreign handle
// is only ever an invalid one. Not thread-safe: one thread calls it, as the
// tool does with every backend.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/device_events.h"
#include "device/hid_constants.h"
#include "device/hid_library.h"
#include "device/virtual/device_faults.h"
#include "device/virtual/monotonic_clock.h"
#include "device/virtual/virtual_ombrel.h"

namespace ombrel::device {

inline constexpr HidLibraryVersion kVirtualLibraryVersion{1, 0, true};
// Time-outs of a handle until SetTimeouts, as the hidapi backend has them.
inline constexpr std::uint32_t kVirtualDefaultTimeoutMs = 1000;
// Scenarios name their devices "/dev/hidraw-virtual-<n>" unless they choose.
inline constexpr std::string_view kVirtualPathPrefix = "/dev/hidraw-virtual-";
inline constexpr std::string_view kVirtualProduct = "Ombrel";
// Scenarios number their devices' serials "VIRT-0001" onwards unless they choose.
inline constexpr std::string_view kVirtualSerialPrefix = "VIRT-";

// How a virtual device presents itself on the bus.
struct VirtualDeviceDescriptor {
  std::string path;
  std::string product{kVirtualProduct};
  std::string serial;  // empty: the device has no serial number
  std::uint16_t vendorId = kOmbrelVendorId;
  std::uint16_t productId = kOmbrelProductId;
  std::uint16_t outputReportSize = kOmbrelReportSize;
  std::uint16_t inputReportSize = kOmbrelReportSize;
  std::uint16_t featureReportSize = kOmbrelReportSize;
  std::uint32_t maxReportRequest = kOmbrelMaxReportRequest;
};

struct VirtualDeviceConfig {
  VirtualDeviceDescriptor descriptor;
  VirtualOmbrelState state;
  VirtualOmbrelBehaviour behaviour;
  DeviceFaults faults;
  bool plugged = true;
};

class VirtualHidLibrary final : public HidLibrary, public DeviceEventSource {
 public:
  explicit VirtualHidLibrary(MonotonicClock clock = SteadyMonotonicClock());
  ~VirtualHidLibrary() override;

  // Adds a device behind the devices already there; a plugged one arrives.
  // False, adding nothing: the path is empty or another device's (letter
  // case ignored, as the tool compares paths).
  bool AddDevice(VirtualDeviceConfig config);
  // Arrival and removal, announced synchronously to the listener. Handles
  // of an unplugged device stop working; Close still releases them. False:
  // no such device, or already in that state.
  bool Plug(std::string_view path);
  bool Unplug(std::string_view path);

  // A silent device stays attached but stops answering: each report
  // transfer on it waits out its handle's time-out on the steady clock
  // (reads the read time-out, writes the write time-out), then fails; an
  // interrupt read answers kHidReadTimedOut with nothing read. False: no
  // such device.
  bool SetSilent(std::string_view path, bool silent);

  // Handles opened and not yet closed, of plugged and unplugged devices.
  std::size_t OpenHandleCount() const { return handles_.size(); }

  // The device with that path, plugged or not; null when there is none.
  VirtualOmbrel* Firmware(std::string_view path);
  DeviceFaults* Faults(std::string_view path);
  std::vector<std::string> DevicePaths() const;

  // DeviceEventSource
  void Subscribe(DeviceEventListener listener) override;

  // HidLibrary
  std::uint32_t GetNumHidDevices(std::uint16_t vendorId, std::uint16_t productId) override;
  HidStatus GetHidString(std::uint32_t index, std::uint16_t vendorId, std::uint16_t productId,
                         std::uint8_t type, std::span<char> buffer) override;
  HidStatus GetString(HidDevice device, std::uint8_t type, std::span<char> buffer) override;
  HidStatus Open(HidDevice* device, std::uint32_t index, std::uint16_t vendorId,
                 std::uint16_t productId, std::uint32_t inputBufferCount) override;
  void SetTimeouts(HidDevice device, std::uint32_t getReportTimeoutMs,
                   std::uint32_t setReportTimeoutMs) override;
  bool IsOpened(HidDevice device) override;
  HidStatus Close(HidDevice device) override;
  HidGuid GetHidGuid() override;
  HidStatus GetHidLibraryVersion(HidLibraryVersion* version) override;
  std::uint16_t GetOutputReportBufferLength(HidDevice device) override;
  std::uint16_t GetInputReportBufferLength(HidDevice device) override;
  std::uint16_t GetFeatureReportBufferLength(HidDevice device) override;
  std::uint32_t GetMaxReportRequest(HidDevice device) override;
  HidStatus SetOutputReport_Interrupt(HidDevice device,
                                      std::span<const std::uint8_t> report) override;
  HidStatus SetFeatureReport_Control(HidDevice device,
                                     std::span<const std::uint8_t> report) override;
  HidStatus GetInputReport_Control(HidDevice device, std::span<std::uint8_t> report) override;
  HidStatus GetInputReport_Interrupt(HidDevice device, std::span<std::uint8_t> buffer,
                                     std::uint32_t reportCount,
                                     std::uint32_t* bytesReturned) override;

 private:
  struct Device;
  struct OpenHandle {
    Device* device;
    std::uint64_t plugSession;
    std::uint32_t readTimeoutMs = kVirtualDefaultTimeoutMs;
    std::uint32_t writeTimeoutMs = kVirtualDefaultTimeoutMs;
  };

  Device* Find(std::string_view path) const;
  Device* AttachedAt(std::uint32_t index, std::uint16_t vendorId, std::uint16_t productId) const;
  HidStatus Resolve(HidDevice handle, Device** device) const;
  // For a silent device: waits out the handle's read or write time-out and
  // gives the failure to answer; nullopt when the device answers.
  enum class Transfer { Read, Write };
  std::optional<HidStatus> WaitOutSilence(HidDevice handle, const Device& device,
                                          Transfer transfer) const;
  void Announce(DeviceEvent event, const std::string& path) const;
  std::uint32_t CollectInterruptReports(Device& device, std::span<std::uint8_t> buffer,
                                        std::uint32_t reportCount);

  MonotonicClock clock_;
  std::vector<std::unique_ptr<Device>> devices_;
  std::map<std::uintptr_t, OpenHandle> handles_;
  std::uintptr_t nextHandle_ = 1;
  DeviceEventListener listener_;
};

}  // namespace ombrel::device
