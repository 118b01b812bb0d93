// SPDX-License-Identifier: GPL-3.0-or-later
// What the virtual Ombrel's firmware holds: its clock, the bytes of its
// settings reports as last written, its counters and its measurement lists.
#pragma once

#include <cstdint>
#include <vector>

#include "device/device_record.h"
#include "device/measurement_reports.h"
#include "device/virtual/calendar_clock.h"

namespace ombrel::device {

// Report 0x03 as written. While dawnEnabled is set the device rings at this
// time, which is ten minutes before the wake-up time the tool shows.
struct HeldAlarm {
  std::uint8_t byte1 = 0;
  std::uint8_t minute = 0;
  std::uint8_t hour = 0;
  std::uint8_t byte4 = 1;
  std::uint8_t byte5 = 1;
  std::uint8_t flags = 0;
  std::uint8_t dawnEnabled = 0;
  friend bool operator==(const HeldAlarm&, const HeldAlarm&) = default;
};

// Report 0x04 as written; the intensities are held one below the percentage.
struct HeldSettings {
  std::uint8_t sleepInductionMinutes = 50;
  std::uint8_t melodyIndex = 1;
  std::uint8_t languageIndex = 0;
  std::uint8_t melodyTestOn = 0;
  std::uint8_t lightTherapyOn = 0;
  std::uint8_t intensityMaxByte = 0;
  std::uint8_t intensityMinByte = 0;
  friend bool operator==(const HeldSettings&, const HeldSettings&) = default;
};

// Report 0x06 as written.
struct HeldLedTest {
  std::uint8_t dawnMode = 0;
  std::uint8_t rgbMode = 0;
  std::uint16_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const HeldLedTest&, const HeldLedTest&) = default;
};

// Report 0x0E: the device's own running totals, three counts per function.
struct UsageCounters {
  std::uint8_t sleepInductionMinutes = 0;
  std::uint8_t sleepInductionHours = 0;
  std::uint8_t sleepInductionDays = 0;
  std::uint8_t lightTherapyMinutes = 0;
  std::uint8_t lightTherapyHours = 0;
  std::uint8_t lightTherapyDays = 0;
  friend bool operator==(const UsageCounters&, const UsageCounters&) = default;
};

struct VirtualOmbrelState {
  CalendarTime clock;
  HeldAlarm alarm;
  HeldSettings settings;
  HeldLedTest ledTest;
  std::uint8_t batteryConnectionCount = 0;
  std::uint8_t batteryFullChargeCount = 0;
  // The testState that report 0x0C carries while no self-test runs.
  std::uint8_t testStateIdle = 0;
  UsageCounters usage;
  // The lengths of these lists are the record counts of report 0x0C.
  std::vector<MeasurementRecord> sleepInductionRecords;
  std::vector<MeasurementRecord> lightTherapyRecords;
};

// The state of a device that the tool, having read it, shows as `shown`: the
// alarm held ten minutes early while dawn is on, the intensities one below.
// The record counts are not taken: the measurement lists give them.
VirtualOmbrelState HeldStateFor(const DeviceRecord& shown);

}  // namespace ombrel::device
