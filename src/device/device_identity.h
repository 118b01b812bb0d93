// SPDX-License-Identifier: GPL-3.0-or-later
// Who a device is, so that records downloaded at different times are kept
// under the same device: its serial number when it has one; otherwise its
// product, vendor and product IDs and a hash of its first measurement
// records, which stay the same until the device's lists are erased. Two
// devices without a serial and without records cannot be told apart.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "device/measurement_reports.h"

namespace ombrel::device {

struct DeviceIdentity {
  // Stable and machine-readable, raw device text included:
  // "serial:VIRT-0001" or "records:Ombrel:10c4:aa02:<16 hex digits>".
  std::string key;
  // For people, the device's text made harmless (DisplayText):
  // "VIRT-0001" or "Ombrel 10C4:AA02 #<first 8 hex digits of the hash>".
  std::string display;
  bool fromSerial = false;
};

// `serial` empty: the device has none. `firstRecords` are the device's
// first records in the order it sent them; the caller chooses how many.
DeviceIdentity IdentifyDevice(std::string_view serial, std::string_view product,
                              std::uint16_t vendorId, std::uint16_t productId,
                              std::span<const MeasurementRecord> firstRecords);

// FNV-1a over each record's fields, little-endian, in the order given: the
// same on every platform, so an archive file moves between machines.
std::uint64_t RecordsHash(std::span<const MeasurementRecord> records);

}  // namespace ombrel::device
