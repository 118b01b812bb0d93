// The byte fields of the device record by name, for the places that read
// or compare records by field: scenario files and diagnostics. `ledRed`,
// the one 16-bit field, is not among them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "device/device_record.h"

namespace ombrel::device {

struct RecordByteField {
  std::string_view name;
  std::uint8_t DeviceRecord::*member;
};

inline constexpr std::string_view kLedRedFieldName = "ledRed";

inline constexpr std::array<RecordByteField, 37> kRecordByteFields{{
    {"clockSecond", &DeviceRecord::clockSecond},
    {"clockMinute", &DeviceRecord::clockMinute},
    {"clockHour", &DeviceRecord::clockHour},
    {"clockWeekday", &DeviceRecord::clockWeekday},
    {"clockDay", &DeviceRecord::clockDay},
    {"clockMonth", &DeviceRecord::clockMonth},
    {"clockYear", &DeviceRecord::clockYear},
    {"clockCentury", &DeviceRecord::clockCentury},
    {"alarmByte1", &DeviceRecord::alarmByte1},
    {"alarmMinute", &DeviceRecord::alarmMinute},
    {"alarmHour", &DeviceRecord::alarmHour},
    {"alarmByte4", &DeviceRecord::alarmByte4},
    {"alarmByte5", &DeviceRecord::alarmByte5},
    {"alarmFlags", &DeviceRecord::alarmFlags},
    {"dawnEnabled", &DeviceRecord::dawnEnabled},
    {"sleepInductionMinutes", &DeviceRecord::sleepInductionMinutes},
    {"lightTherapyOn", &DeviceRecord::lightTherapyOn},
    {"melodyIndex", &DeviceRecord::melodyIndex},
    {"languageIndex", &DeviceRecord::languageIndex},
    {"melodyTestOn", &DeviceRecord::melodyTestOn},
    {"ledDawnMode", &DeviceRecord::ledDawnMode},
    {"ledRgbMode", &DeviceRecord::ledRgbMode},
    {"ledGreen", &DeviceRecord::ledGreen},
    {"ledBlue", &DeviceRecord::ledBlue},
    {"intensityMaxPercent", &DeviceRecord::intensityMaxPercent},
    {"intensityMinPercent", &DeviceRecord::intensityMinPercent},
    {"batteryConnectionCount", &DeviceRecord::batteryConnectionCount},
    {"batteryFullChargeCount", &DeviceRecord::batteryFullChargeCount},
    {"testState", &DeviceRecord::testState},
    {"sleepInductionRecordCount", &DeviceRecord::sleepInductionRecordCount},
    {"lightTherapyRecordCount", &DeviceRecord::lightTherapyRecordCount},
    {"sleepInductionUsageMinutes", &DeviceRecord::sleepInductionUsageMinutes},
    {"sleepInductionUsageHours", &DeviceRecord::sleepInductionUsageHours},
    {"sleepInductionUsageDays", &DeviceRecord::sleepInductionUsageDays},
    {"lightTherapyUsageMinutes", &DeviceRecord::lightTherapyUsageMinutes},
    {"lightTherapyUsageHours", &DeviceRecord::lightTherapyUsageHours},
    {"lightTherapyUsageDays", &DeviceRecord::lightTherapyUsageDays},
}};

}  // namespace ombrel::device
