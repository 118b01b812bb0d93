// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm and clock fields: spin steps, typed entry, leaving a field and
// the display operations.
#include <string>

#include "core/field_rules.h"
#include "main_window/main_dialog.h"
#include "main_window/numeric_fields.h"
#include "ui/resource_ids.h"

namespace ombrel {
namespace {

// Every step is one unit: a single acceleration entry after 10 seconds.
constexpr ui::SpinAccel kOneUnitSteps[] = {{10, 1}};

}  // namespace

void CHID_OmbrelDlg::InitSpinRanges() {
  for (const auto& field : kNumericFields) {
    window().SetRange(field.spin, field.lower, field.upper);
    window().SetAccel(field.spin, kOneUnitSteps);
  }
}

int CHID_OmbrelDlg::OnDeltaPos(ui::ControlId spin, ui::SpinStep step) {
  const NumericField* field = FindFieldBySpin(spin);
  if (field == nullptr) return 0;
  // The exchange only checks; a failure has shown its message and the step goes on.
  // Faithful, pinned by FieldEditing.AStepWithAnEmptyCheckedEditShowsTheMessageAndStillSteps.
  UpdateData();
  // Faithful: 59 steps to 0 with no carry into the hour (FieldEditing.SpinStepsWrapWithoutCarry).
  const auto value = fields::StepWithWrap(step.position, step.delta, field->lower, field->upper);
  if (field->group == FieldGroup::Year) {
    const auto year = fields::SplitYear(static_cast<int>(value));
    deviceRecord.clockCentury = year.century;
    deviceRecord.clockYear = year.yearInCentury;
    // The spin itself writes the new year into its edit.
  } else {
    deviceRecord.*(field->byte) = static_cast<std::uint8_t>(value);
    window().SetText(field->edit, fields::TwoDigits(static_cast<int>(value)));
  }
  if (field->group == FieldGroup::Alarm) {
    ScheduleWrite(ReportGroup::Alarm, WritePause::Spin);
  } else {
    ScheduleWrite(ReportGroup::Clock, WritePause::Spin);
    // A step leaves the focus in (or gives it to) an enabled edit; when it was
    // already there, no set-focus comes to hold the poll off the new value.
    if (window().IsEnabled(field->edit)) clockEditing = 1;
  }
  return 0;
}

void CHID_OmbrelDlg::OnAlarmEditChange(ui::ControlId edit) {
  if (!StoreTypedField(edit)) return;
  alarmRedisplayPending = 1;
  ScheduleWrite(ReportGroup::Alarm, WritePause::Typing);
}

void CHID_OmbrelDlg::OnClockEditChange(ui::ControlId edit) {
  if (!StoreTypedField(edit)) return;
  clockRedisplayPending = 1;
  ScheduleWrite(ReportGroup::Clock, WritePause::Typing);
  // The rewrite after a typing pause released the lock with the focus still here.
  clockEditing = 1;
}

bool CHID_OmbrelDlg::StoreTypedField(ui::ControlId edit) {
  const NumericField* field = FindFieldByEdit(edit);
  if (field == nullptr || field->byte == nullptr) return false;
  // The edit keeps the text as typed; the bounded value shows at the rewrite.
  deviceRecord.*(field->byte) = static_cast<std::uint8_t>(
      fields::ParseTypedValue(window().GetText(edit), field->lower, field->upper));
  return true;
}

void CHID_OmbrelDlg::OnYearEditChange() {
  const auto year = fields::SplitYear(static_cast<int>(fields::ParseTypedValue(
      window().GetText(ids::kYearEdit), fields::kFirstYear, fields::kLastYear)));
  deviceRecord.clockCentury = year.century;
  deviceRecord.clockYear = year.yearInCentury;
  clockRedisplayPending = 1;
  ScheduleWrite(ReportGroup::Clock, WritePause::Typing);
  // As for the other clock fields: typing holds the poll off again.
  clockEditing = 1;
}

void CHID_OmbrelDlg::OnFieldKillFocus(ui::ControlId edit) {
  const NumericField* field = FindFieldByEdit(edit);
  if (field == nullptr) return;
  if (field->group == FieldGroup::Year) {
    window().SetText(edit, std::to_string(fields::FullYear(deviceRecord.clockCentury,
                                                           deviceRecord.clockYear)));
  } else {
    window().SetText(edit, fields::TwoDigits(deviceRecord.*(field->byte)));
  }
  if (field->group != FieldGroup::Alarm) clockEditing = 0;
}

void CHID_OmbrelDlg::OnClockEditSetFocus() { clockEditing = 1; }

void CHID_OmbrelDlg::ShowClock() {
  // A weekday outside the list leaves no item selected.
  window().SetCurSel(ids::kWeekdayList, deviceRecord.clockWeekday);
  // Each field written once, straight in the two-digit form it ends in: the
  // plain number first would flip every value below 10 on every clock poll.
  FormatClockFields();
}

void CHID_OmbrelDlg::ShowAlarm() {
  const auto& r = deviceRecord;
  window().SetText(ids::kAlarmHourEdit, std::to_string(r.alarmHour));
  window().SetText(ids::kAlarmMinuteEdit, std::to_string(r.alarmMinute));
  window().SetCheck(ids::kDawnCheck, r.dawnEnabled != 0 ? 1 : 0);
  const bool alarmOn = (r.alarmFlags & device::kAlarmOnBit) != 0;
  window().SetCheck(ids::kAlarmOnCheck, alarmOn ? 1 : 0);
  // Only switching the alarm on, connecting or the end of a hardware test enables it again.
  if (!alarmOn) window().Enable(ids::kDawnCheck, false);
  FormatAlarmFields();
}

void CHID_OmbrelDlg::FormatClockFields() {
  const auto& r = deviceRecord;
  window().SetText(ids::kHourEdit, fields::TwoDigits(r.clockHour));
  window().SetText(ids::kMinuteEdit, fields::TwoDigits(r.clockMinute));
  window().SetText(ids::kSecondEdit, fields::TwoDigits(r.clockSecond));
  window().SetText(ids::kDayEdit, fields::TwoDigits(r.clockDay));
  window().SetText(ids::kMonthEdit, fields::TwoDigits(r.clockMonth));
  window().SetText(ids::kYearEdit, std::to_string(fields::FullYear(r.clockCentury, r.clockYear)));
}

void CHID_OmbrelDlg::FormatAlarmFields() {
  window().SetText(ids::kAlarmHourEdit, fields::TwoDigits(deviceRecord.alarmHour));
  window().SetText(ids::kAlarmMinuteEdit, fields::TwoDigits(deviceRecord.alarmMinute));
}

}  // namespace ombrel
