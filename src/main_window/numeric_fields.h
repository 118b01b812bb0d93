// SPDX-License-Identifier: GPL-3.0-or-later
// The eight numeric fields of the main dialog: an edit, its spin, the range
// the user may set, and the record byte it mirrors.
#pragma once

#include <array>
#include <cstdint>

#include "core/setting_ranges.h"
#include "device/device_record.h"
#include "ui/resource_ids.h"

namespace ombrel {

enum class FieldGroup { Alarm, Clock, Year };

struct NumericField {
  int edit;
  int spin;
  int lower;  // the setting's range (core/setting_ranges.h)
  int upper;
  FieldGroup group;
  // The record byte; null for the year, which spans two bytes.
  std::uint8_t device::DeviceRecord::*byte;
};

inline constexpr std::array<NumericField, 8> kNumericFields{{
    {ids::kAlarmHourEdit, ids::kAlarmHourSpin, core::kHourRange.lower, core::kHourRange.upper,
     FieldGroup::Alarm, &device::DeviceRecord::alarmHour},
    {ids::kAlarmMinuteEdit, ids::kAlarmMinuteSpin, core::kMinuteRange.lower,
     core::kMinuteRange.upper, FieldGroup::Alarm, &device::DeviceRecord::alarmMinute},
    {ids::kHourEdit, ids::kHourSpin, core::kHourRange.lower, core::kHourRange.upper,
     FieldGroup::Clock, &device::DeviceRecord::clockHour},
    {ids::kMinuteEdit, ids::kMinuteSpin, core::kMinuteRange.lower, core::kMinuteRange.upper,
     FieldGroup::Clock, &device::DeviceRecord::clockMinute},
    {ids::kSecondEdit, ids::kSecondSpin, core::kSecondRange.lower, core::kSecondRange.upper,
     FieldGroup::Clock, &device::DeviceRecord::clockSecond},
    {ids::kDayEdit, ids::kDaySpin, core::kDayRange.lower, core::kDayRange.upper,
     FieldGroup::Clock, &device::DeviceRecord::clockDay},
    {ids::kMonthEdit, ids::kMonthSpin, core::kMonthRange.lower, core::kMonthRange.upper,
     FieldGroup::Clock, &device::DeviceRecord::clockMonth},
    {ids::kYearEdit, ids::kYearSpin, core::kYearRange.lower, core::kYearRange.upper,
     FieldGroup::Year, nullptr},
}};

inline const NumericField* FindFieldByEdit(int edit) {
  for (const auto& field : kNumericFields) {
    if (field.edit == edit) return &field;
  }
  return nullptr;
}

inline const NumericField* FindFieldBySpin(int spin) {
  for (const auto& field : kNumericFields) {
    if (field.spin == spin) return &field;
  }
  return nullptr;
}

// The edits the data exchange checks, in its order. Faithful: the alarm hour
// is not among them (ProgrammeControls.AnEmptyCheckedEditStopsThemButTheAlarmHourIsNotChecked).
inline constexpr std::array<int, 7> kExchangedEdits{ids::kAlarmMinuteEdit, ids::kHourEdit,
                                                    ids::kMinuteEdit,      ids::kSecondEdit,
                                                    ids::kDayEdit,         ids::kMonthEdit,
                                                    ids::kYearEdit};

}  // namespace ombrel
