// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/record_fields.h"

#include "device/settings_reports.h"

namespace ombrel::testing {
namespace {

// The fields a report's table names, whichever conversion each takes.
FieldSet FieldsOf(const device::SettingsReport& layout) {
  // Each byte of the table names one field, so a field that several bytes carry sets the same bit
  // more than once and still counts once in the set.
  FieldSet fields;
  for (const device::ReportByte& byte : layout.bytes) fields |= FieldSet{byte.field};
  return fields;
}

}  // namespace

FieldSet::FieldSet(std::initializer_list<RecordField> fields) {
  // A field named twice sets the same bit twice, so {a, a} equals {a}; the enum value is the bit
  // index, and one at or past kRecordFieldCount makes bitset::set throw std::out_of_range.
  for (const RecordField field : fields) bits_.set(Index(field));
}

FieldSet& FieldSet::operator|=(const FieldSet& other) {
  bits_ |= other.bits_;
  return *this;
}

FieldSet FieldSet::Outside(const FieldSet& allowed) const {
  FieldSet outside;
  // Set difference: a bit stays only where this set has it and `allowed` lacks it, so {clockHour,
  // testState} outside {clockHour} leaves {testState}.
  outside.bits_ = bits_ & ~allowed.bits_;
  return outside;
}

std::string FieldSet::Describe(const device::DeviceRecord& before,
                               const device::DeviceRecord& after) const {
  std::string text;
  // The codec's field table sets the order of the text, not the set; fields the set lacks are
  // skipped, and an empty set gives an empty string.
  for (const auto& entry : device::kRecordFields) {
    if (!Has(entry.field)) continue;
    if (!text.empty()) text += ' ';
    text += std::string(entry.name) + '=' + std::to_string(FieldValue(before, entry.field)) +
            "->" + std::to_string(FieldValue(after, entry.field));
  }
  return text;
}

std::string_view FieldName(RecordField field) { return device::FieldInfo(field).name; }

FieldSet ChangedFields(const device::DeviceRecord& before, const device::DeviceRecord& after) {
  FieldSet changed;
  for (const auto& entry : device::kRecordFields) {
    if (FieldValue(before, entry.field) != FieldValue(after, entry.field)) {
      changed |= FieldSet{entry.field};
    }
  }
  return changed;
}

// The union of both tables, so a field that either report carries is in the set.
FieldSet ClockFields() { return FieldsOf(device::kClockReport) | FieldsOf(device::kCenturyReport); }

FieldSet FieldsReadBy(std::uint8_t reportId) {
  const device::SettingsReport* layout = device::SettingsReportByInputId(reportId);
  // An input ID with no settings layout reads no field, so its answer explains no change in the
  // record.
  return layout != nullptr ? FieldsOf(*layout) : FieldSet{};
}

}  // namespace ombrel::testing
