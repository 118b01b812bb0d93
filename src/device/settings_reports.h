// SPDX-License-Identifier: GPL-3.0-or-later
// The settings report protocol as data: output reports 0x01 to 0x06 carry
// record fields, input report N+7 carries what output report N sends, 0x0E
// carries the usage times alone and 0x07 is a bare command. Each report is
// one table of (byte, record field, conversion); the codecs below are pure
// and are the only place report bytes and record fields meet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "device/device_record.h"
#include "device/device_record_fields.h"

namespace ombrel::device {

// How a field's value becomes its byte and back.
enum class WireConversion : std::uint8_t {
  kAsIs,
  kLessOne,   // intensity percentages travel one below, in 8-bit arithmetic
  kHighByte,  // `ledRed` travels big-endian: high byte first
  kLowByte,
};

struct ReportByte {
  std::size_t index;  // 1 .. 7; byte 0 holds the report ID
  RecordField field;
  WireConversion conversion;
};

struct SettingsReport {
  std::string_view name;  // stable snake_case: "led_test"
  std::uint8_t outputId;  // 0: no output twin (usage)
  std::uint8_t inputId;
  // While dawn is on the device holds the alarm this many minutes early.
  bool dawnShift;
  std::span<const ReportByte> bytes;

  // Bytes a buffer needs: the ID and every payload byte up to the last.
  std::size_t BytesNeeded() const;
};

extern const SettingsReport kClockReport;
extern const SettingsReport kCenturyReport;
extern const SettingsReport kAlarmReport;
extern const SettingsReport kSettingsReport;
extern const SettingsReport kStatusReport;
extern const SettingsReport kLedTestReport;
extern const SettingsReport kUsageReport;

// The seven field-carrying reports, in ID order.
std::span<const SettingsReport* const> SettingsReports();

// The report whose input ID is `inputId`; null for other IDs.
const SettingsReport* SettingsReportByInputId(std::uint8_t inputId);

// Writes the output ID and the record's fields into `report` and zeroes the
// rest; with dawn on, the alarm report carries the time ten minutes early.
// Returns false, touching nothing, when the report has no output twin or the
// span is shorter than BytesNeeded().
bool EncodeSettingsReport(const SettingsReport& layout, const DeviceRecord& record,
                          std::span<std::uint8_t> report);

// Copies the report's fields into `record` (byte 0 is not checked); with
// dawn on in the bytes read, the alarm time is moved back to the wake-up
// time. Returns false, touching nothing, when the span is too short.
bool DecodeSettingsReport(const SettingsReport& layout, std::span<const std::uint8_t> report,
                          DeviceRecord* record);

// Bytes the usage-reset command needs: the ID and the confirmation byte.
inline constexpr std::size_t kUsageResetBytes = 2;

// Fills report 0x07: the ID, the confirmation byte the firmware checks,
// zeroes after. False, touching nothing, below kUsageResetBytes.
bool EncodeUsageReset(std::span<std::uint8_t> report);

}  // namespace ombrel::device
