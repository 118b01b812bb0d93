// SPDX-License-Identifier: GPL-3.0-or-later
// The device's whole state read as the connection reads it (clock with its
// century, alarm, settings with status, LED test, usage), and shown by the
// settings codec's field names with words beside the numbers.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "device/device_record.h"
#include "device/device_record_fields.h"
#include "device/report_operations.h"
#include "device/settings_reports.h"

namespace ombrel::ctl {

// One group of the read: it stops at its first failure; the groups are independent.
struct StateGroup {
  std::string_view name;  // "clock", "alarm", "settings", "led_test", "usage"
  std::vector<const device::SettingsReport*> reports;
};
const std::vector<StateGroup>& StateGroups();

// The names of the groups that could not be read; empty when all were.
std::vector<std::string> ReadWholeState(device::ReportOperations& reports);

// The record's fields by their snake_case keys, with "language_name",
// "melody_name", "weekday_name" and "clock" (ISO 8601) beside them; the
// fields of the `unread` groups are left out.
nlohmann::json StateDocument(const device::DeviceRecord& record,
                             const std::vector<std::string>& unread = {});
// The same as "key: value (word)" lines.
std::string StateText(const device::DeviceRecord& record,
                      const std::vector<std::string>& unread = {});

// The listed fields as "key: value (word)" lines, after a "clock: ..." line
// when `withClock`.
std::string FieldLines(const device::DeviceRecord& record,
                       const std::vector<device::RecordField>& fields, bool withClock);

// "2017-03-05T22:50:07": the device clock, full year from the century.
std::string ClockText(const device::DeviceRecord& record);

}  // namespace ombrel::ctl
