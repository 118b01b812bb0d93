// SPDX-License-Identifier: GPL-3.0-or-later
// Who a device is, so that records downloaded at different times are kept
// under the same device. One rule, for every front end:
// - a serial number that no other attached device reports: the serial;
// - no serial: its product, vendor and product IDs and a hash of its first
//   records (the sleep-induction list's, then the light-therapy list's),
//   which stay the same until the device's lists are erased;
// - a serial that another attached device reports too: the serial and that
//   hash, so the two devices' histories stay apart;
// - no serial and no records: no identity at all, since nothing tells such
//   a device from another; nothing is archived for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "device/hid_library.h"
#include "device/measurement_reports.h"

namespace ombrel::device {

struct DeviceIdentity {
  // Stable and machine-readable, raw device text included:
  // "serial:VIRT-0001", "records:Ombrel:10c4:aa02:<16 hex digits>" or
  // "serial:VIRT-0001#<16 hex digits>".
  std::string key;
  // For people, the device's text made harmless (DisplayText):
  // "VIRT-0001", "Ombrel 10C4:AA02 #<first 8 hex digits of the hash>" or
  // "VIRT-0001 #<first 8 hex digits>".
  std::string display;
  bool fromSerial = false;
};

// The records of each list the rule reads, counted from the first.
inline constexpr std::size_t kIdentityRecords = 4;

struct IdentityFacts {
  std::string_view serial;  // as the library gives it; empty: the device has none
  std::string_view product;
  std::uint16_t vendorId = 0;
  std::uint16_t productId = 0;
  // The device's lists in the order it sends them; only their first
  // kIdentityRecords are read.
  std::span<const MeasurementRecord> sleepInduction;
  std::span<const MeasurementRecord> lightTherapy;
  bool serialShared = false;  // another attached device reports the same serial
};

// The device's identity; none for a device without serial or records.
std::optional<DeviceIdentity> IdentifyDevice(const IdentityFacts& facts);

// Whether the rule reads the records for these facts (no serial, or a
// shared one): a front end that downloaded one list then needs the first
// records of the other too, unless the first gives kIdentityRecords.
bool IdentityReadsRecords(const IdentityFacts& facts);

// How many attached devices with these IDs report `serial`, each read into a
// buffer of kSerialBufferSize as the library gives it: serials that differ
// only after a NUL or past that buffer are one serial. Empty: 0.
int AttachedDevicesReportingSerial(HidLibrary& library, std::uint16_t vendorId,
                                   std::uint16_t productId, std::string_view serial);

// FNV-1a over each record's fields, little-endian, in the order given: the
// same on every platform, so an archive file moves between machines.
std::uint64_t RecordsHash(std::span<const MeasurementRecord> records);

}  // namespace ombrel::device
