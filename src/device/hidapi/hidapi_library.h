// SPDX-License-Identifier: GPL-3.0-or-later
// The device library on real hardware: hidapi (hidraw on Linux, the HID class on Windows).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/hid_library.h"
#include "device/hidapi/device_channel.h"
#include "device/hidapi/device_list.h"
#include "device/hidapi/hid_transport.h"
#include "device/hidapi/report_descriptor_sizes.h"

namespace ombrel::device {

// What the library asks of the system; tests replace it to run without hardware.
struct HidPlatform {
  // The attached devices with these IDs, in any order, duplicates allowed.
  std::function<std::vector<ListedDevice>(std::uint16_t vendorId, std::uint16_t productId)>
      enumerate;
  // The open device at `path`, or nullptr with the reason in *failure.
  std::function<std::unique_ptr<HidTransport>(const std::string& path, HidStatus* failure)> open;
  // The device's report sizes, or nothing when the system cannot tell them.
  std::function<std::optional<ReportSizes>(const std::string& path)> readReportSizes;
};

// hidapi, with the report sizes from the system (sysfs or the HID class driver).
HidPlatform HidapiPlatform();

class HidapiLibrary final : public HidLibrary {
 public:
  explicit HidapiLibrary(HidPlatform platform = HidapiPlatform());
  ~HidapiLibrary() override;
  HidapiLibrary(const HidapiLibrary&) = delete;
  HidapiLibrary& operator=(const HidapiLibrary&) = delete;

  // Enumerates afresh; the other index-taking calls use this list until the
  // next count, so indices stay stable while the caller walks them.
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
  struct OpenedDevice {
    ListedDevice strings;  // as listed when it opened
    ReportSizes sizes;
    std::unique_ptr<DeviceChannel> channel;
  };

  // Handles are numbers never reused, so a stale handle finds nothing.
  using HandleNumber = std::uintptr_t;

  OpenedDevice* Find(HidDevice device);
  const ListedDevice* ListedAt(std::uint32_t index, std::uint16_t vendorId,
                               std::uint16_t productId);
  ReportSizes SizesOf(const std::string& path) const;

  HidPlatform platform_;
  std::vector<ListedDevice> listed_;
  std::optional<std::pair<std::uint16_t, std::uint16_t>> listedIds_;
  std::map<HandleNumber, OpenedDevice> opened_;
  HandleNumber nextHandle_ = 1;
};

}  // namespace ombrel::device
