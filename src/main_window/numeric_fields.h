// SPDX-License-Identifier: GPL-3.0-or-later
// The eight numeric fields of the main dialog: an edit, its spin, the range
// the user may set, and the record byte it mirrors.
#pragma once

#include <array>
#include <cstdint>

#include "device/device_record.h"
#include "ui/resource_ids.h"

namespace ombrel {

enum class FieldGroup { Alarm, Clock, Year };

struct NumericField {
  int edit;
  int spin;
  int lower;
  int upper;
  FieldGroup group;
  // The record byte; null for the year, which spans two bytes.
  std::uint8_t device::DeviceRecord::*byte;
};

inline constexpr std::array<NumericField, 8> kNumericFields{{
    {ids::kAlarmHourEdit, ids::kAlarmHourSpin, 0, 23, FieldGroup::Alarm,
     &device::DeviceRecord::alarmHour},
    {ids::kAlarmMinuteEdit, ids::kAlarmMinuteSpin, 0, 59, FieldGroup::Alarm,
     &device::DeviceRecord::alarmMinute},
    {ids::kHourEdit, ids::kHourSpin, 0, 23, FieldGroup::Clock, &device::DeviceRecord::clockHour},
    {ids::kMinuteEdit, ids::kMinuteSpin, 0, 59, FieldGroup::Clock,
     &device::DeviceRecord::clockMinute},
    {ids::kSecondEdit, ids::kSecondSpin, 0, 59, FieldGroup::Clock,
     &device::DeviceRecord::clockSecond},
    {ids::kDayEdit, ids::kDaySpin, 1, 31, FieldGroup::Clock, &device::DeviceRecord::clockDay},
    {ids::kMonthEdit, ids::kMonthSpin, 1, 12, FieldGroup::Clock,
     &device::DeviceRecord::clockMonth},
    {ids::kYearEdit, ids::kYearSpin, 2000, 2399, FieldGroup::Year, nullptr},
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
