// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/virtual/virtual_ombrel_state.h"

namespace ombrel::device {

namespace {

constexpr int kDawnLeadMinutes = 10;
constexpr int kMinutesPerHour = 60;
constexpr int kLastHour = 23;

// While dawn is on, the device holds the alarm ten minutes before the shown time, borrowing an
// hour when needed. 06:25 gives 06:15, 06:05 gives 05:55, and 00:03 wraps to 23:53. With dawn off
// the alarm is copied unchanged.
HeldAlarm AlarmFor(const DeviceRecord& shown) {
  HeldAlarm alarm{shown.alarmByte1, shown.alarmMinute, shown.alarmHour,  shown.alarmByte4,
                  shown.alarmByte5, shown.alarmFlags,  shown.dawnEnabled};
  if (shown.dawnEnabled == 0) return alarm;
  if (shown.alarmMinute >= kDawnLeadMinutes) {
    alarm.minute = static_cast<std::uint8_t>(shown.alarmMinute - kDawnLeadMinutes);
    return alarm;
  }
  alarm.minute = static_cast<std::uint8_t>(shown.alarmMinute + kMinutesPerHour - kDawnLeadMinutes);
  alarm.hour = static_cast<std::uint8_t>(shown.alarmHour == 0 ? kLastHour : shown.alarmHour - 1);
  return alarm;
}

}  // namespace

// Builds the held state the device would need for the tool to show `shown`. The intensities are
// stored one below the percentage, so 100% becomes 99. The measurement lists stay empty, and with
// them the record counts.
VirtualOmbrelState HeldStateFor(const DeviceRecord& shown) {
  VirtualOmbrelState state;
  state.clock = {shown.clockSecond, shown.clockMinute, shown.clockHour, shown.clockWeekday,
                 shown.clockDay,    shown.clockMonth,  shown.clockYear, shown.clockCentury};
  state.alarm = AlarmFor(shown);
  state.settings = {shown.sleepInductionMinutes,
                    shown.melodyIndex,
                    shown.languageIndex,
                    shown.melodyTestOn,
                    shown.lightTherapyOn,
                    static_cast<std::uint8_t>(shown.intensityMaxPercent - 1),
                    static_cast<std::uint8_t>(shown.intensityMinPercent - 1)};
  state.ledTest = {shown.ledDawnMode, shown.ledRgbMode, shown.ledRed, shown.ledGreen,
                   shown.ledBlue};
  state.batteryConnectionCount = shown.batteryConnectionCount;
  state.batteryFullChargeCount = shown.batteryFullChargeCount;
  // The test state as shown becomes the value reported while no self-test runs.
  state.testStateIdle = shown.testState;
  state.usage = {shown.sleepInductionUsageMinutes, shown.sleepInductionUsageHours,
                 shown.sleepInductionUsageDays,    shown.lightTherapyUsageMinutes,
                 shown.lightTherapyUsageHours,     shown.lightTherapyUsageDays};
  return state;
}

}  // namespace ombrel::device
