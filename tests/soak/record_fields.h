// SPDX-License-Identifier: GPL-3.0-or-later
// Sets of device record fields, so the soak can say which of them a step
// changed and which it was entitled to change: those a successful read
// carries and those the user's own action edits.
#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "device/device_record.h"
#include "device/device_record_fields.h"

namespace ombrel::testing {

// The record's fields as the settings report codec names them.
using RecordField = device::RecordField;
using device::kRecordFieldCount;

class FieldSet {
 public:
  FieldSet() = default;
  FieldSet(std::initializer_list<RecordField> fields);

  FieldSet& operator|=(const FieldSet& other);
  friend FieldSet operator|(FieldSet a, const FieldSet& b) { return a |= b; }
  bool Has(RecordField field) const { return bits_.test(Index(field)); }
  bool Empty() const { return bits_.none(); }
  // The fields of this set that `allowed` does not hold.
  FieldSet Outside(const FieldSet& allowed) const;
  // "clockHour=7->9 testState=0->255" for the fields of this set.
  std::string Describe(const device::DeviceRecord& before, const device::DeviceRecord& after) const;

 private:
  static std::size_t Index(RecordField field) { return static_cast<std::size_t>(field); }
  std::bitset<kRecordFieldCount> bits_;
};

std::string_view FieldName(RecordField field);
using device::FieldValue;

// The fields whose values differ between the two records.
FieldSet ChangedFields(const device::DeviceRecord& before, const device::DeviceRecord& after);

// The fields a successful read of input report `reportId` writes.
FieldSet FieldsReadBy(std::uint8_t reportId);

// The seven clock bytes and the century: what setting the clock writes.
FieldSet ClockFields();

}  // namespace ombrel::testing
