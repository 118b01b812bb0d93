// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/measurement_reports.h"

#include <algorithm>

#include "device/hid_constants.h"

namespace ombrel::device {

namespace {

constexpr std::size_t kMeasurementReportIdByte = 0;
constexpr std::size_t kCommandByte = 1;

constexpr std::size_t kHourMinuteHighByte = 1;
constexpr std::size_t kHourMinuteLowByte = 2;
constexpr std::size_t kMonthYearHighByte = 3;
constexpr std::size_t kMonthYearLowByte = 4;
constexpr std::size_t kDayByte = 5;
constexpr std::size_t kDurationHighByte = 6;
constexpr std::size_t kDurationLowByte = 7;
// Ties the last byte offset to the header's size constant, so the size checks in Encode and Decode
// cover every index they touch.
static_assert(kDurationLowByte + 1 == kMeasurementRecordReportBytes);
static_assert(kCommandByte + 1 == kMeasurementCommandBytes);

std::uint8_t HighByte(std::uint16_t value) { return static_cast<std::uint8_t>(value >> 8); }
std::uint8_t LowByte(std::uint16_t value) { return static_cast<std::uint8_t>(value & 0xFF); }
std::uint16_t BigEndian(std::uint8_t high, std::uint8_t low) {
  // For example, high 0x04 and low 0xD2 give 0x04D2 = 1234, which is 12:34 in the hour * 100 +
  // minute form.
  return static_cast<std::uint16_t>((high << 8) | low);
}

bool IsRecordReport(std::uint8_t reportId) {
  return reportId == kReportSleepInductionRecord || reportId == kReportLightTherapyRecord;
}

}  // namespace

bool EncodeMeasurementCommand(std::uint8_t command, std::span<std::uint8_t> report) {
  // The size check comes before the fill, so a short report is left untouched.
  if (report.size() < kMeasurementCommandBytes) return false;
  // The whole report is zeroed, so when the library's feature size exceeds two bytes the extra
  // bytes go out as 0.
  std::ranges::fill(report, std::uint8_t{0});
  report[kMeasurementReportIdByte] = kReportMeasurementCommand;
  report[kCommandByte] = command;
  return true;
}

bool EncodeMeasurementRecord(std::uint8_t reportId, const MeasurementRecord& record,
                             std::span<std::uint8_t> report) {
  if (report.size() < kMeasurementRecordReportBytes) return false;
  std::ranges::fill(report, std::uint8_t{0});
  report[kMeasurementReportIdByte] = reportId;
  report[kHourMinuteHighByte] = HighByte(record.hourMinute);
  report[kHourMinuteLowByte] = LowByte(record.hourMinute);
  report[kMonthYearHighByte] = HighByte(record.monthYear);
  report[kMonthYearLowByte] = LowByte(record.monthYear);
  report[kDayByte] = record.day;
  report[kDurationHighByte] = HighByte(record.durationSeconds);
  report[kDurationLowByte] = LowByte(record.durationSeconds);
  return true;
}

bool DecodeMeasurementRecord(std::span<const std::uint8_t> report, MeasurementRecord* record) {
  // Both checks come before any write, so on failure `*record` keeps its earlier values.
  if (record == nullptr || report.size() < kMeasurementRecordReportBytes) return false;
  record->hourMinute = BigEndian(report[kHourMinuteHighByte], report[kHourMinuteLowByte]);
  record->monthYear = BigEndian(report[kMonthYearHighByte], report[kMonthYearLowByte]);
  record->day = report[kDayByte];
  record->durationSeconds = BigEndian(report[kDurationHighByte], report[kDurationLowByte]);
  return true;
}

std::size_t WalkMeasurementReports(std::span<const std::uint8_t> buffer,
                                   std::uint32_t bytesReturned, std::uint16_t reportSize,
                                   const MeasurementSink& sink) {
  // A size below one record would also never advance the walk.
  if (reportSize < kMeasurementRecordReportBytes) return 0;
  // Capping at the buffer size keeps a byte count larger than the buffer from reading past its
  // end.
  const std::size_t end = std::min<std::size_t>(bytesReturned, buffer.size());
  std::size_t taken = 0;
  // Written as a difference because `offset` never exceeds `end`, so the subtraction cannot wrap.
  // For example, with end 20 and reportSize 8, reports are read at offsets 0 and 8; at 16 only 4
  // bytes remain, so the walk stops.
  for (std::size_t offset = 0; end - offset >= reportSize; offset += reportSize) {
    const auto report = buffer.subspan(offset, reportSize);
    // Reports with other IDs are skipped and not counted.
    if (!IsRecordReport(report[kMeasurementReportIdByte])) continue;
    MeasurementRecord record;
    // This cannot fail: the report has `reportSize` bytes, at least 8, and `record` is a local.
    DecodeMeasurementRecord(report, &record);
    // With an empty sink, the records are still counted in the return value.
    if (sink) sink(report[kMeasurementReportIdByte], record);
    ++taken;
  }
  return taken;
}

}  // namespace ombrel::device
