// SPDX-License-Identifier: GPL-3.0-or-later
// The device library contract: every HID call of the tool goes through this
// interface, so the hidapi backend, the virtual Ombrel and the trace wrapper
// are interchangeable. All calls are made from the user-interface thread.
#pragma once

#include <cstdint>
#include <span>

namespace ombrel::device {

// One byte of status per call; 0 is success.
using HidStatus = std::uint8_t;
inline constexpr HidStatus kHidSuccess = 0x00;
inline constexpr HidStatus kHidDeviceNotFound = 0x01;
inline constexpr HidStatus kHidInvalidHandle = 0x02;
inline constexpr HidStatus kHidDeviceError = 0x03;
// Only an interrupt read answers this: the read time-out ran out, and the
// byte count tells what arrived before it.
inline constexpr HidStatus kHidReadTimedOut = 0x04;
inline constexpr HidStatus kHidWriteTimedOut = 0x05;
inline constexpr HidStatus kHidTransferFailed = 0x06;
inline constexpr HidStatus kHidInvalidBuffer = 0x07;
inline constexpr HidStatus kHidDeviceAlreadyOpened = 0x08;
inline constexpr HidStatus kHidAccessDenied = 0x09;
inline constexpr HidStatus kHidUnknownError = 0xFF;

// Opaque handle of an open device; nullptr while no device is open.
struct HidDeviceObject;
using HidDevice = HidDeviceObject*;

// String types of GetHidString / GetString.
inline constexpr std::uint8_t kHidPathString = 3;
// The device's serial number; a device that has none answers kHidDeviceError.
inline constexpr std::uint8_t kHidSerialString = 4;
inline constexpr std::uint8_t kHidProductString = 6;
// Buffer sizes the callers pass for those strings.
inline constexpr std::size_t kPathBufferSize = 260;
inline constexpr std::size_t kSerialBufferSize = 256;
inline constexpr std::size_t kProductBufferSize = 256;

// The HID device-interface class, as the operating system names it.
struct HidGuid {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::uint8_t data4[8] = {};
  friend bool operator==(const HidGuid&, const HidGuid&) = default;
};
// {4D1E55B2-F16F-11CF-88CB-001111000030}
inline constexpr HidGuid kHidInterfaceClass{
    0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};

struct HidLibraryVersion {
  std::uint8_t major = 0;
  std::uint8_t minor = 0;
  bool release = true;  // false: a debug build of the library
};

class HidLibrary {
 public:
  virtual ~HidLibrary() = default;

  // Number of attached devices with these IDs; valid indices are 0..n-1.
  virtual std::uint32_t GetNumHidDevices(std::uint16_t vendorId, std::uint16_t productId) = 0;

  // String `type` (kHidPathString, kHidSerialString, kHidProductString) of
  // the device at `index`, NUL-terminated UTF-8 in `buffer` on success. The
  // text is cut to fit the buffer; an empty buffer gives kHidInvalidBuffer.
  virtual HidStatus GetHidString(std::uint32_t index, std::uint16_t vendorId,
                                 std::uint16_t productId, std::uint8_t type,
                                 std::span<char> buffer) = 0;

  // String `type` of an open device, as GetHidString.
  virtual HidStatus GetString(HidDevice device, std::uint8_t type, std::span<char> buffer) = 0;

  // Opens the device at `index`; on success *device holds a valid handle.
  // On failure *device is left null.
  virtual HidStatus Open(HidDevice* device, std::uint32_t index, std::uint16_t vendorId,
                         std::uint16_t productId, std::uint32_t inputBufferCount) = 0;

  virtual void SetTimeouts(HidDevice device, std::uint32_t getReportTimeoutMs,
                           std::uint32_t setReportTimeoutMs) = 0;

  virtual bool IsOpened(HidDevice device) = 0;

  // Closes the device. The handle is invalid afterwards whatever the status.
  virtual HidStatus Close(HidDevice device) = 0;

  virtual HidGuid GetHidGuid() = 0;

  virtual HidStatus GetHidLibraryVersion(HidLibraryVersion* version) = 0;

  // Size of one report of each kind, report ID byte included; 0 when the
  // handle is not open, at least 8 for an Ombrel.
  virtual std::uint16_t GetOutputReportBufferLength(HidDevice device) = 0;
  virtual std::uint16_t GetInputReportBufferLength(HidDevice device) = 0;
  virtual std::uint16_t GetFeatureReportBufferLength(HidDevice device) = 0;

  // How many input reports one interrupt read may return.
  virtual std::uint32_t GetMaxReportRequest(HidDevice device) = 0;

  // Byte 0 of `report` holds the report ID; the span is the whole report.
  virtual HidStatus SetOutputReport_Interrupt(HidDevice device,
                                              std::span<const std::uint8_t> report) = 0;
  virtual HidStatus SetFeatureReport_Control(HidDevice device,
                                             std::span<const std::uint8_t> report) = 0;

  // `report` is zeroed with the wanted ID in byte 0; on success it holds
  // that report.
  virtual HidStatus GetInputReport_Control(HidDevice device, std::span<std::uint8_t> report) = 0;

  // Reads up to `reportCount` whole input reports into `buffer`. Status 0 or
  // kHidReadTimedOut: *bytesReturned is valid and the buffer holds that many
  // bytes of whole reports. Any other status: nothing was read.
  virtual HidStatus GetInputReport_Interrupt(HidDevice device, std::span<std::uint8_t> buffer,
                                             std::uint32_t reportCount,
                                             std::uint32_t* bytesReturned) = 0;
};

}  // namespace ombrel::device
