// SPDX-License-Identifier: GPL-3.0-or-later
// The HID report descriptor the bridge hands the kernel: one vendor-defined
// application collection declaring every report of the Ombrel's protocol,
// each seven payload bytes behind its ID, so hidraw and the tool's
// descriptor parser both find the 8-byte reports of the real device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "device/hid_constants.h"

namespace ombrel::uhid {

// Bytes after the report ID in every report.
inline constexpr std::size_t kReportPayloadBytes = device::kOmbrelReportSize - 1;

// Output reports 0x01..0x07, input reports 0x08..0x10, feature report 0x11.
inline constexpr std::uint8_t kFirstOutputReport = device::kReportClockOut;
inline constexpr std::uint8_t kLastOutputReport = device::kReportUsageResetOut;
inline constexpr std::uint8_t kFirstInputReport = device::kReportClockIn;
inline constexpr std::uint8_t kLastInputReport = device::kReportLightTherapyRecord;
inline constexpr std::uint8_t kFeatureReport = device::kReportMeasurementCommand;

std::vector<std::uint8_t> OmbrelReportDescriptor();

}  // namespace ombrel::uhid
