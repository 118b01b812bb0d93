#include "record_fields.h"

#include <array>
#include <string_view>
#include <utility>

namespace ombrel::vmcheck {
namespace {

using device::DeviceRecord;

constexpr std::array<std::pair<std::string_view, std::uint8_t DeviceRecord::*>, 37> kByteFields{{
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

void AddDifference(std::string& text, std::string_view name, unsigned got, unsigned expected) {
  if (got == expected) return;
  if (!text.empty()) text += ", ";
  text += std::string(name) + " " + std::to_string(got) + " != " + std::to_string(expected);
}

}  // namespace

std::string DifferingFields(const DeviceRecord& got, const DeviceRecord& expected) {
  std::string text;
  for (const auto& [name, field] : kByteFields)
    AddDifference(text, name, got.*field, expected.*field);
  AddDifference(text, "ledRed", got.ledRed, expected.ledRed);
  return text;
}

}  // namespace ombrel::vmcheck
