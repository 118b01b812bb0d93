// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/uhid/ombrel_report_descriptor.h"

#include <initializer_list>

namespace ombrel::uhid {
namespace {

// Short items: the prefix byte names the item and its data size.
constexpr std::uint8_t kUsagePage16 = 0x06;
// In HID short items the prefix's two low bits give the data size: 1 for the 8-bit items here, 2
// for kUsagePage16 and kLogicalMaximum16.
constexpr std::uint8_t kUsage8 = 0x09;
constexpr std::uint8_t kCollection8 = 0xA1;
// End Collection carries no data, so it is appended alone.
constexpr std::uint8_t kEndCollection = 0xC0;
constexpr std::uint8_t kLogicalMinimum8 = 0x15;
// HID logical values are signed, so 255 as one byte would read as -1; it takes two bytes instead.
constexpr std::uint8_t kLogicalMaximum16 = 0x26;
constexpr std::uint8_t kReportSize8 = 0x75;
constexpr std::uint8_t kReportCount8 = 0x95;
constexpr std::uint8_t kReportId8 = 0x85;
constexpr std::uint8_t kInput8 = 0x81;
constexpr std::uint8_t kOutput8 = 0x91;
constexpr std::uint8_t kFeature8 = 0xB1;

// Vendor-defined page 0xFF00, little-endian as items carry their data.
constexpr std::uint8_t kVendorPageLow = 0x00;
constexpr std::uint8_t kVendorPageHigh = 0xFF;
constexpr std::uint8_t kVendorUsage = 0x01;
constexpr std::uint8_t kApplicationCollection = 0x01;
constexpr std::uint8_t kByteMinimum = 0x00;
// 255 in two little-endian bytes: low byte first.
constexpr std::uint8_t kByteMaximumLow = 0xFF;
constexpr std::uint8_t kByteMaximumHigh = 0x00;
constexpr std::uint8_t kBitsPerField = 8;
// Data, Variable, Absolute: every byte is a value of its own.
constexpr std::uint8_t kDataVariableAbsolute = 0x02;

// Bytes go in the order given, and item order matters: a main item uses the global and local items
// appended before it.
void Append(std::vector<std::uint8_t>& descriptor, std::initializer_list<std::uint8_t> bytes) {
  descriptor.insert(descriptor.end(), bytes);
}

// Declares each ID from firstId to lastId in turn: Report ID, the vendor usage, then the main
// item. Each inherits the shared size and count, so each declares kReportPayloadBytes bytes.
void AppendReports(std::vector<std::uint8_t>& descriptor, std::uint8_t firstId, std::uint8_t lastId,
                   std::uint8_t mainItem) {
  // The counter is unsigned rather than uint8_t, so a lastId of 255 ends the loop instead of
  // wrapping around.
  for (unsigned id = firstId; id <= lastId; ++id) {
    Append(descriptor, {kReportId8, static_cast<std::uint8_t>(id), kUsage8, kVendorUsage, mainItem,
                        kDataVariableAbsolute});
  }
}

}  // namespace

std::vector<std::uint8_t> OmbrelReportDescriptor() {
  std::vector<std::uint8_t> descriptor;
  // Usage Page, Usage and Collection (Application) open the collection that the single End
  // Collection at the end closes.
  Append(descriptor, {kUsagePage16, kVendorPageLow, kVendorPageHigh, kUsage8, kVendorUsage,
                      kCollection8, kApplicationCollection});
  // Globals shared by every report that follows.
  Append(descriptor, {kLogicalMinimum8, kByteMinimum, kLogicalMaximum16, kByteMaximumLow,
                      kByteMaximumHigh, kReportSize8, kBitsPerField, kReportCount8,
                      static_cast<std::uint8_t>(kReportPayloadBytes)});
  AppendReports(descriptor, kFirstOutputReport, kLastOutputReport, kOutput8);
  AppendReports(descriptor, kFirstInputReport, kLastInputReport, kInput8);
  // With firstId equal to lastId, exactly one feature report is declared.
  AppendReports(descriptor, kFeatureReport, kFeatureReport, kFeature8);
  Append(descriptor, {kEndCollection});
  return descriptor;
}

}  // namespace ombrel::uhid
