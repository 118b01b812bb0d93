// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_fields.h"

#include <string_view>

#include "device/device_record_fields.h"

namespace ombrel::vmcheck {
namespace {

using device::DeviceRecord;

// The "name got != expected" entry is appended only for differing values, with ", " placed between
// entries after the first one.
void AddDifference(std::string& text, std::string_view name, unsigned got, unsigned expected) {
  if (got == expected) return;
  if (!text.empty()) text += ", ";
  text += std::string(name) + " " + std::to_string(got) + " != " + std::to_string(expected);
}

}  // namespace

std::string DifferingFields(const DeviceRecord& got, const DeviceRecord& expected) {
  std::string text;
  // The text follows the order of kRecordFields, and each field is read from both records through
  // the same accessor.
  for (const device::RecordFieldInfo& info : device::kRecordFields) {
    AddDifference(text, info.name, device::FieldValue(got, info.field),
                  device::FieldValue(expected, info.field));
  }
  return text;
}

}  // namespace ombrel::vmcheck
