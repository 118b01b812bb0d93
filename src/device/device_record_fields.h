// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of the device record by name, in the record's order: the one
// list that the settings report codec, scenario files and the diagnostics
// that read, compare or print records by field all share.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "device/device_record.h"

namespace ombrel::device {

// One enumerator per record field, named as the member and in its order.
enum class RecordField : std::uint8_t {
  // Each enumerator's value is its row in kRecordFields; adding or moving one without moving its
  // row makes FieldsFollowTheEnum fail at compile time.
  clockSecond,
  clockMinute,
  clockHour,
  clockWeekday,
  clockDay,
  clockMonth,
  clockYear,
  clockCentury,
  alarmByte1,
  alarmMinute,
  alarmHour,
  alarmByte4,
  alarmByte5,
  alarmFlags,
  dawnEnabled,
  sleepInductionMinutes,
  lightTherapyOn,
  melodyIndex,
  languageIndex,
  melodyTestOn,
  ledDawnMode,
  ledRgbMode,
  // The only 16-bit field, so its row sets the word pointer and leaves byte null.
  ledRed,
  ledGreen,
  ledBlue,
  intensityMaxPercent,
  intensityMinPercent,
  batteryConnectionCount,
  batteryFullChargeCount,
  testState,
  sleepInductionRecordCount,
  lightTherapyRecordCount,
  sleepInductionUsageMinutes,
  sleepInductionUsageHours,
  sleepInductionUsageDays,
  lightTherapyUsageMinutes,
  lightTherapyUsageHours,
  lightTherapyUsageDays,
};
// The number of rows in kRecordFields; a row left out would be value-initialized with both
// pointers null, which FieldsFollowTheEnum rejects.
inline constexpr std::size_t kRecordFieldCount = 38;

// Exactly one of the two members is set: `ledRed` is the one 16-bit field.
struct RecordFieldInfo {
  // Equal to the row's own index, which FieldInfo relies on.
  RecordField field;
  std::string_view name;  // the member's own name: "alarmMinute"
  // Appears in machine-readable output, so renaming one changes every output that carries it.
  std::string_view key;   // stable snake_case for machine-readable output: "alarm_minute"
  // Pointers to members: FieldValue and SetFieldValue reach a record's field through whichever of
  // the two is set.
  std::uint8_t DeviceRecord::*byte;
  // Null for every field but ledRed.
  std::uint16_t DeviceRecord::*word;
};

// Rows in enum order; the doubled braces are needed because std::array wraps a built-in array of
// aggregates.
inline constexpr std::array<RecordFieldInfo, kRecordFieldCount> kRecordFields{{
    {RecordField::clockSecond, "clockSecond", "clock_second", &DeviceRecord::clockSecond, nullptr},
    {RecordField::clockMinute, "clockMinute", "clock_minute", &DeviceRecord::clockMinute, nullptr},
    {RecordField::clockHour, "clockHour", "clock_hour", &DeviceRecord::clockHour, nullptr},
    {RecordField::clockWeekday, "clockWeekday", "clock_weekday", &DeviceRecord::clockWeekday,
     nullptr},
    {RecordField::clockDay, "clockDay", "clock_day", &DeviceRecord::clockDay, nullptr},
    {RecordField::clockMonth, "clockMonth", "clock_month", &DeviceRecord::clockMonth, nullptr},
    {RecordField::clockYear, "clockYear", "clock_year", &DeviceRecord::clockYear, nullptr},
    {RecordField::clockCentury, "clockCentury", "clock_century", &DeviceRecord::clockCentury,
     nullptr},
    {RecordField::alarmByte1, "alarmByte1", "alarm_byte_1", &DeviceRecord::alarmByte1, nullptr},
    {RecordField::alarmMinute, "alarmMinute", "alarm_minute", &DeviceRecord::alarmMinute, nullptr},
    {RecordField::alarmHour, "alarmHour", "alarm_hour", &DeviceRecord::alarmHour, nullptr},
    {RecordField::alarmByte4, "alarmByte4", "alarm_byte_4", &DeviceRecord::alarmByte4, nullptr},
    {RecordField::alarmByte5, "alarmByte5", "alarm_byte_5", &DeviceRecord::alarmByte5, nullptr},
    {RecordField::alarmFlags, "alarmFlags", "alarm_flags", &DeviceRecord::alarmFlags, nullptr},
    {RecordField::dawnEnabled, "dawnEnabled", "dawn_enabled", &DeviceRecord::dawnEnabled, nullptr},
    {RecordField::sleepInductionMinutes, "sleepInductionMinutes", "sleep_induction_minutes",
     &DeviceRecord::sleepInductionMinutes, nullptr},
    {RecordField::lightTherapyOn, "lightTherapyOn", "light_therapy_on",
     &DeviceRecord::lightTherapyOn, nullptr},
    {RecordField::melodyIndex, "melodyIndex", "melody_index", &DeviceRecord::melodyIndex, nullptr},
    {RecordField::languageIndex, "languageIndex", "language_index", &DeviceRecord::languageIndex,
     nullptr},
    {RecordField::melodyTestOn, "melodyTestOn", "melody_test_on", &DeviceRecord::melodyTestOn,
     nullptr},
    {RecordField::ledDawnMode, "ledDawnMode", "led_dawn_mode", &DeviceRecord::ledDawnMode, nullptr},
    {RecordField::ledRgbMode, "ledRgbMode", "led_rgb_mode", &DeviceRecord::ledRgbMode, nullptr},
    {RecordField::ledRed, "ledRed", "led_red", nullptr, &DeviceRecord::ledRed},
    {RecordField::ledGreen, "ledGreen", "led_green", &DeviceRecord::ledGreen, nullptr},
    {RecordField::ledBlue, "ledBlue", "led_blue", &DeviceRecord::ledBlue, nullptr},
    {RecordField::intensityMaxPercent, "intensityMaxPercent", "intensity_max_percent",
     &DeviceRecord::intensityMaxPercent, nullptr},
    {RecordField::intensityMinPercent, "intensityMinPercent", "intensity_min_percent",
     &DeviceRecord::intensityMinPercent, nullptr},
    {RecordField::batteryConnectionCount, "batteryConnectionCount", "battery_connection_count",
     &DeviceRecord::batteryConnectionCount, nullptr},
    {RecordField::batteryFullChargeCount, "batteryFullChargeCount", "battery_full_charge_count",
     &DeviceRecord::batteryFullChargeCount, nullptr},
    {RecordField::testState, "testState", "test_state", &DeviceRecord::testState, nullptr},
    {RecordField::sleepInductionRecordCount, "sleepInductionRecordCount",
     "sleep_induction_record_count", &DeviceRecord::sleepInductionRecordCount, nullptr},
    {RecordField::lightTherapyRecordCount, "lightTherapyRecordCount", "light_therapy_record_count",
     &DeviceRecord::lightTherapyRecordCount, nullptr},
    {RecordField::sleepInductionUsageMinutes, "sleepInductionUsageMinutes",
     "sleep_induction_usage_minutes", &DeviceRecord::sleepInductionUsageMinutes, nullptr},
    {RecordField::sleepInductionUsageHours, "sleepInductionUsageHours",
     "sleep_induction_usage_hours", &DeviceRecord::sleepInductionUsageHours, nullptr},
    {RecordField::sleepInductionUsageDays, "sleepInductionUsageDays", "sleep_induction_usage_days",
     &DeviceRecord::sleepInductionUsageDays, nullptr},
    {RecordField::lightTherapyUsageMinutes, "lightTherapyUsageMinutes",
     "light_therapy_usage_minutes", &DeviceRecord::lightTherapyUsageMinutes, nullptr},
    {RecordField::lightTherapyUsageHours, "lightTherapyUsageHours", "light_therapy_usage_hours",
     &DeviceRecord::lightTherapyUsageHours, nullptr},
    {RecordField::lightTherapyUsageDays, "lightTherapyUsageDays", "light_therapy_usage_days",
     &DeviceRecord::lightTherapyUsageDays, nullptr},
}};

// constexpr so that it can run inside the static_assert below; it walks the whole table, so a
// mistake in any row is caught.
constexpr bool FieldsFollowTheEnum() {
  // Checked row by row: the field must equal its index, and exactly one of byte and word must be
  // null; a row with both null or both set returns false.
  for (std::size_t i = 0; i < kRecordFields.size(); ++i) {
    if (static_cast<std::size_t>(kRecordFields[i].field) != i) return false;
    if ((kRecordFields[i].byte == nullptr) == (kRecordFields[i].word == nullptr)) return false;
  }
  return true;
}
// Runs at compile time, so a table out of step with the enum never builds.
static_assert(FieldsFollowTheEnum(), "kRecordFields is indexed by RecordField, one member each");

// Returns a reference into the constexpr table, so the result outlives any call.
constexpr const RecordFieldInfo& FieldInfo(RecordField field) {
  // Plain index lookup, correct only because the static_assert ties each row to its enumerator.
  return kRecordFields[static_cast<std::size_t>(field)];
}

constexpr unsigned FieldValue(const DeviceRecord& record, RecordField field) {
  const RecordFieldInfo& info = FieldInfo(field);
  // Both widths widen to unsigned: an 8-bit field reads 0 to 255, and ledRed reads 0 to 65535.
  return info.byte != nullptr ? record.*info.byte : record.*info.word;
}

// Stores `value` cut to the field's width.
constexpr void SetFieldValue(DeviceRecord& record, RecordField field, unsigned value) {
  // Writes through whichever pointer the row sets; the other one is null and is never used.
  const RecordFieldInfo& info = FieldInfo(field);
  if (info.byte != nullptr) {
    // The cast keeps the low 8 bits: a value of 300 stores 44 in alarmMinute.
    record.*info.byte = static_cast<std::uint8_t>(value);
  } else {
    // The cast keeps the low 16 bits: a value of 70000 stores 4464 in ledRed.
    record.*info.word = static_cast<std::uint16_t>(value);
  }
}

}  // namespace ombrel::device
