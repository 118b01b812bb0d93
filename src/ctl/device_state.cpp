// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/device_state.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "ctl/device_words.h"
#include "device/device_record_fields.h"
#include "core/field_rules.h"

namespace ombrel::ctl {
namespace {

using device::RecordField;

// Each group is tried up to this many times before it is reported unread.
constexpr int kGroupAttempts = 3;

// A field is unread when a report of any unread group carries a byte of it. The names in `unread`
// must be StateGroups' names for this match to work.
bool IsUnread(const std::vector<std::string>& unread, RecordField field) {
  for (const StateGroup& group : StateGroups()) {
    if (std::find(unread.begin(), unread.end(), group.name) == unread.end()) continue;
    for (const device::SettingsReport* report : group.reports) {
      for (const device::ReportByte& byte : report->bytes) {
        if (byte.field == field) return true;
      }
    }
  }
  return false;
}

// The word printed beside a field's number, if it has one.
std::string WordFor(RecordField field, unsigned value) {
  // The name functions give an empty text for numbers outside their lists, so an unknown language,
  // melody or weekday gets no word.
  const int number = static_cast<int>(value);
  switch (field) {
    case RecordField::languageIndex: return LanguageName(number);
    case RecordField::melodyIndex: return MelodyName(number);
    case RecordField::clockWeekday: return WeekdayName(number);
    default: return "";
  }
}

// The JSON key carrying WordFor's word. An empty key means the field has no word.
std::string_view WordKey(RecordField field) {
  switch (field) {
    case RecordField::languageIndex: return "language_name";
    case RecordField::melodyIndex: return "melody_name";
    case RecordField::clockWeekday: return "weekday_name";
    default: return "";
  }
}

}  // namespace

const std::vector<StateGroup>& StateGroups() {
  // Built once on first call. These names must match the ones ReadWholeState reports and the
  // groups the summary items name.
  static const std::vector<StateGroup> groups{
      {"clock", {&device::kClockReport, &device::kCenturyReport}},
      {"alarm", {&device::kAlarmReport}},
      {"settings", {&device::kSettingsReport, &device::kStatusReport}},
      {"led_test", {&device::kLedTestReport}},
      {"usage", {&device::kUsageReport}},
  };
  return groups;
}

std::vector<std::string> ReadWholeState(device::ReportOperations& reports) {
  // A read can miss its 10 ms time-out on a busy bus; nothing is shown from
  // a failed read, so the group is simply read again.
  auto read = [](const std::function<bool()>& group) {
    // A retry repeats the whole group, including a read that had succeeded before the failing one.
    for (int attempt = 0; attempt < kGroupAttempts; ++attempt) {
      if (group()) return true;
    }
    return false;
  };
  std::vector<std::string> unread;
  // The && stops at the first failed read, so the century is read only after the clock succeeded.
  if (!read([&] { return reports.ReadClock() && reports.ReadCentury(); })) {
    unread.emplace_back("clock");
  }
  if (!read([&] { return reports.ReadAlarm(); })) unread.emplace_back("alarm");
  if (!read([&] { return reports.ReadSettings() && reports.ReadStatus(); })) {
    unread.emplace_back("settings");
  }
  if (!read([&] { return reports.ReadLedTest(); })) unread.emplace_back("led_test");
  if (!read([&] { return reports.ReadUsage(); })) unread.emplace_back("usage");
  // Names come in read order: clock, alarm, settings, led_test, usage.
  return unread;
}

std::string ClockText(const device::DeviceRecord& record) {
  char text[32];
  // Each part is padded by TwoDigits and the year takes four digits from FullYear. 32 bytes leave
  // room beyond the 19 characters of the text.
  std::snprintf(text, sizeof text, "%04d-%s-%sT%s:%s:%s",
                fields::FullYear(record.clockCentury, record.clockYear),
                fields::TwoDigits(record.clockMonth).c_str(),
                fields::TwoDigits(record.clockDay).c_str(),
                fields::TwoDigits(record.clockHour).c_str(),
                fields::TwoDigits(record.clockMinute).c_str(),
                fields::TwoDigits(record.clockSecond).c_str());
  return text;
}

nlohmann::json StateDocument(const device::DeviceRecord& record,
                             const std::vector<std::string>& unread) {
  nlohmann::json document = nlohmann::json::object();
  for (const device::RecordFieldInfo& info : device::kRecordFields) {
    // Fields of unread groups are skipped so the document shows no value that was not read.
    if (IsUnread(unread, info.field)) continue;
    const unsigned value = device::FieldValue(record, info.field);
    document[std::string(info.key)] = value;
    if (!WordKey(info.field).empty()) {
      // Language, melody and weekday get their English name under a second key. The name is empty
      // when the number is outside its list.
      document[std::string(WordKey(info.field))] = WordFor(info.field, value);
    }
  }
  // The ISO clock needs the clock group, and clockYear stands for that group here.
  if (!IsUnread(unread, RecordField::clockYear)) document["clock"] = ClockText(record);
  // "unread" appears only when some group failed, so a complete read has no such key.
  if (!unread.empty()) document["unread"] = unread;
  return document;
}

std::string FieldLines(const device::DeviceRecord& record,
                       const std::vector<RecordField>& fields, bool withClock) {
  std::string text;
  // The clock line comes first and does not replace the clock's own fields, which the caller may
  // list too.
  if (withClock) text += "clock: " + ClockText(record) + "\n";
  for (RecordField field : fields) {
    const unsigned value = device::FieldValue(record, field);
    text += std::string(device::FieldInfo(field).key) + ": " + std::to_string(value);
    const std::string word = WordFor(field, value);
    // A line reads "key: 2 (word)", or "key: 2" when the number has no word.
    if (!word.empty()) text += " (" + word + ")";
    text += "\n";
  }
  return text;
}

std::string StateText(const device::DeviceRecord& record, const std::vector<std::string>& unread) {
  std::vector<RecordField> fields;
  for (const device::RecordFieldInfo& info : device::kRecordFields) {
    // Keeps kRecordFields' order, minus the fields of unread groups.
    if (!IsUnread(unread, info.field)) fields.push_back(info.field);
  }
  std::string text = FieldLines(record, fields, !IsUnread(unread, RecordField::clockYear));
  // One line per unread group follows the fields, in read order.
  for (const std::string& group : unread) text += "unread: " + group + "\n";
  return text;
}

}  // namespace ombrel::ctl
