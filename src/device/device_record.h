// SPDX-License-Identifier: GPL-3.0-or-later
// The main dialog's mirror of the device's state. The record enforces no
// ranges: the report operations copy bytes in and out, the dialogs bound
// what the user enters. Initial values are those the tool shows before the
// first successful read.
#pragma once

#include <cstdint>

namespace ombrel::device {

struct DeviceRecord {
  std::uint8_t clockSecond = 0;
  std::uint8_t clockMinute = 0;
  std::uint8_t clockHour = 0;
  std::uint8_t clockWeekday = 0;  // 0 Sunday .. 6 Saturday
  std::uint8_t clockDay = 1;
  std::uint8_t clockMonth = 1;
  std::uint8_t clockYear = 17;     // year within the century
  std::uint8_t clockCentury = 0;   // full year / 100 - 20
  std::uint8_t alarmByte1 = 0;     // the device's own, sent back as read
  std::uint8_t alarmMinute = 0;    // wake-up time as the user sees it
  std::uint8_t alarmHour = 0;
  std::uint8_t alarmByte4 = 1;     // the device's own, sent back as read
  std::uint8_t alarmByte5 = 1;     // the device's own, sent back as read
  std::uint8_t alarmFlags = 0;     // bit 7: alarm on; bits 0..6 sent back as read
  std::uint8_t dawnEnabled = 0;
  std::uint8_t sleepInductionMinutes = 50;
  std::uint8_t lightTherapyOn = 0;
  std::uint8_t melodyIndex = 1;
  std::uint8_t languageIndex = 0;  // 0 French .. 5 Hungarian
  std::uint8_t melodyTestOn = 0;
  std::uint8_t ledDawnMode = 0;
  std::uint8_t ledRgbMode = 0;
  std::uint16_t ledRed = 0;
  std::uint8_t ledGreen = 0;
  std::uint8_t ledBlue = 0;
  std::uint8_t intensityMaxPercent = 1;
  std::uint8_t intensityMinPercent = 1;
  std::uint8_t batteryConnectionCount = 0;
  std::uint8_t batteryFullChargeCount = 0;
  std::uint8_t testState = 0;
  std::uint8_t sleepInductionRecordCount = 0;
  std::uint8_t lightTherapyRecordCount = 0;
  std::uint8_t sleepInductionUsageMinutes = 0;
  std::uint8_t sleepInductionUsageHours = 0;
  std::uint8_t sleepInductionUsageDays = 0;
  std::uint8_t lightTherapyUsageMinutes = 0;
  std::uint8_t lightTherapyUsageHours = 0;
  std::uint8_t lightTherapyUsageDays = 0;

  friend bool operator==(const DeviceRecord&, const DeviceRecord&) = default;
};

inline constexpr std::uint8_t kAlarmOnBit = 0x80;

}  // namespace ombrel::device
