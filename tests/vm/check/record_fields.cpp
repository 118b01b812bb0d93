#include "record_fields.h"

#include <string_view>

#include "device/device_record_fields.h"

namespace ombrel::vmcheck {
namespace {

using device::DeviceRecord;

void AddDifference(std::string& text, std::string_view name, unsigned got, unsigned expected) {
  if (got == expected) return;
  if (!text.empty()) text += ", ";
  text += std::string(name) + " " + std::to_string(got) + " != " + std::to_string(expected);
}

}  // namespace

std::string DifferingFields(const DeviceRecord& got, const DeviceRecord& expected) {
  std::string text;
  for (const auto& [name, field] : device::kRecordByteFields) {
    AddDifference(text, name, got.*field, expected.*field);
  }
  AddDifference(text, device::kLedRedFieldName, got.ledRed, expected.ledRed);
  return text;
}

}  // namespace ombrel::vmcheck
