// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/settings_reports.h"

#include <algorithm>
#include <array>

#include "device/hid_constants.h"

namespace ombrel::device {

namespace {

using F = RecordField;
using W = WireConversion;

constexpr std::size_t kSettingsReportIdByte = 0;
constexpr std::size_t kUsageResetConfirmationByte = 1;

// Each entry gives a report byte index, a record field and a wire conversion; Encode and Decode
// walk the same table, so one table defines both directions.
constexpr std::array<ReportByte, 7> kClockBytes{{
    {1, F::clockSecond, W::kAsIs},
    {2, F::clockMinute, W::kAsIs},
    {3, F::clockHour, W::kAsIs},
    {4, F::clockWeekday, W::kAsIs},
    {5, F::clockDay, W::kAsIs},
    {6, F::clockMonth, W::kAsIs},
    {7, F::clockYear, W::kAsIs},
}};

constexpr std::array<ReportByte, 1> kCenturyBytes{{
    {1, F::clockCentury, W::kAsIs},
}};

constexpr std::array<ReportByte, 7> kAlarmBytes{{
    {1, F::alarmByte1, W::kAsIs},
    {2, F::alarmMinute, W::kAsIs},
    {3, F::alarmHour, W::kAsIs},
    {4, F::alarmByte4, W::kAsIs},
    {5, F::alarmByte5, W::kAsIs},
    {6, F::alarmFlags, W::kAsIs},
    {7, F::dawnEnabled, W::kAsIs},
}};

// Percentages go out one lower: 100 is sent as 99, and 99 is read back as 100.
constexpr std::array<ReportByte, 7> kSettingsBytes{{
    {1, F::sleepInductionMinutes, W::kAsIs},
    {2, F::melodyIndex, W::kAsIs},
    {3, F::languageIndex, W::kAsIs},
    {4, F::melodyTestOn, W::kAsIs},
    {5, F::lightTherapyOn, W::kAsIs},
    {6, F::intensityMaxPercent, W::kLessOne},
    {7, F::intensityMinPercent, W::kLessOne},
}};

constexpr std::array<ReportByte, 5> kStatusBytes{{
    {1, F::batteryConnectionCount, W::kAsIs},
    {2, F::batteryFullChargeCount, W::kAsIs},
    {3, F::testState, W::kAsIs},
    {4, F::sleepInductionRecordCount, W::kAsIs},
    {5, F::lightTherapyRecordCount, W::kAsIs},
}};

// ledRed spans two bytes, high first. For example, 0x0123 goes out as byte 3 = 0x01 and byte 4 =
// 0x23; listing the high byte first lets decode set the low byte on top of it.
constexpr std::array<ReportByte, 6> kLedTestBytes{{
    {1, F::ledDawnMode, W::kAsIs},
    {2, F::ledRgbMode, W::kAsIs},
    {3, F::ledRed, W::kHighByte},
    {4, F::ledRed, W::kLowByte},
    {5, F::ledGreen, W::kAsIs},
    {6, F::ledBlue, W::kAsIs},
}};

constexpr std::array<ReportByte, 6> kUsageBytes{{
    {1, F::sleepInductionUsageMinutes, W::kAsIs},
    {2, F::sleepInductionUsageHours, W::kAsIs},
    {3, F::sleepInductionUsageDays, W::kAsIs},
    {4, F::lightTherapyUsageMinutes, W::kAsIs},
    {5, F::lightTherapyUsageHours, W::kAsIs},
    {6, F::lightTherapyUsageDays, W::kAsIs},
}};

// Every table lists its bytes in order, from byte 1, with no gap.
template <std::size_t N>
constexpr bool Contiguous(const std::array<ReportByte, N>& bytes) {
  // Contiguous indices make BytesNeeded (last index + 1) equal the table size + 1, so the size
  // checks cover every byte the loops touch.
  for (std::size_t i = 0; i < N; ++i) {
    if (bytes[i].index != i + 1) return false;
  }
  return true;
}
static_assert(Contiguous(kClockBytes) && Contiguous(kCenturyBytes) && Contiguous(kAlarmBytes) &&
              Contiguous(kSettingsBytes) && Contiguous(kStatusBytes) &&
              Contiguous(kLedTestBytes) && Contiguous(kUsageBytes));

// While dawn is on the device rings this much before the wake-up time.
constexpr int kDawnLeadMinutes = 10;
constexpr int kMinutesPerHour = 60;
constexpr std::uint8_t kLastHour = 23;

// Moves the alarm ten minutes earlier, wrapping across the hour and midnight. For example, 7:05
// becomes 6:55 and 0:05 becomes 23:55.
void DawnEarlier(DeviceRecord& record) {
  if (record.alarmMinute < kDawnLeadMinutes) {
    record.alarmMinute =
        static_cast<std::uint8_t>(record.alarmMinute + kMinutesPerHour - kDawnLeadMinutes);
    record.alarmHour =
        static_cast<std::uint8_t>(record.alarmHour == 0 ? kLastHour : record.alarmHour - 1);
  } else {
    record.alarmMinute = static_cast<std::uint8_t>(record.alarmMinute - kDawnLeadMinutes);
  }
}

// The inverse of DawnEarlier for hours 0 to 23 and minutes 0 to 59. For example, 6:55 gives 65, so
// 7:05, and 23:55 becomes 0:05.
void DawnLater(DeviceRecord& record) {
  const int minute = record.alarmMinute + kDawnLeadMinutes;
  if (minute < kMinutesPerHour) {
    record.alarmMinute = static_cast<std::uint8_t>(minute);
    return;
  }
  record.alarmMinute = static_cast<std::uint8_t>(minute - kMinutesPerHour);
  record.alarmHour =
      static_cast<std::uint8_t>(record.alarmHour == kLastHour ? 0 : record.alarmHour + 1);
}

// The result is cut to 8 bits; kLessOne of 0 wraps to 255.
std::uint8_t ToWire(unsigned value, WireConversion conversion) {
  switch (conversion) {
    case W::kLessOne:
      return static_cast<std::uint8_t>(value - 1);
    case W::kHighByte:
      return static_cast<std::uint8_t>(value >> 8);
    case W::kLowByte:
      return static_cast<std::uint8_t>(value & 0xFF);
    case W::kAsIs:
      break;
  }
  return static_cast<std::uint8_t>(value);
}

// The field's new value from its byte; `current` supplies the other half of
// a 16-bit field.
unsigned FromWire(std::uint8_t byte, WireConversion conversion, unsigned current) {
  switch (conversion) {
    case W::kLessOne:
      // The cast makes a wire byte of 255 decode to 0, so 0 survives a round trip through ToWire
      // and FromWire.
      return static_cast<std::uint8_t>(byte + 1);
    case W::kHighByte:
      // Replaces bits 8 to 15 and keeps the low byte of `current`, which Decode takes from its
      // working copy, so the later low-byte entry completes the same field.
      return static_cast<unsigned>(byte << 8) | (current & 0xFF);
    case W::kLowByte:
      return (current & 0xFF00) | byte;
    case W::kAsIs:
      break;
  }
  return byte;
}

}  // namespace

const SettingsReport kClockReport{"clock", kReportClockOut, kReportClockIn, false, kClockBytes};
const SettingsReport kCenturyReport{"century", kReportCenturyOut, kReportCenturyIn, false,
                                    kCenturyBytes};
const SettingsReport kAlarmReport{"alarm", kReportAlarmOut, kReportAlarmIn, true, kAlarmBytes};
const SettingsReport kSettingsReport{"settings", kReportSettingsOut, kReportSettingsIn, false,
                                     kSettingsBytes};
const SettingsReport kStatusReport{"status", kReportStatusOut, kReportStatusIn, false,
                                   kStatusBytes};
const SettingsReport kLedTestReport{"led_test", kReportLedTestOut, kReportLedTestIn, false,
                                    kLedTestBytes};
// Output ID 0 makes EncodeSettingsReport refuse this layout, so usage can only be read.
const SettingsReport kUsageReport{"usage", 0, kReportUsageIn, false, kUsageBytes};

// The ID byte plus the last table index. For example, the clock needs 7 + 1 = 8 bytes; a layout
// with no table needs only its ID byte.
std::size_t SettingsReport::BytesNeeded() const { return bytes.empty() ? 1 : bytes.back().index + 1; }

// The array of pointers is a function-local constant, so every call returns a span over the same
// seven layouts.
std::span<const SettingsReport* const> SettingsReports() {
  static constexpr std::array<const SettingsReport*, 7> kReports{
      &kClockReport,   &kCenturyReport, &kAlarmReport, &kSettingsReport,
      &kStatusReport,  &kLedTestReport, &kUsageReport};
  return kReports;
}

const SettingsReport* SettingsReportByInputId(std::uint8_t inputId) {
  for (const SettingsReport* report : SettingsReports()) {
    // Returns the first layout with that input ID, or null when none matches.
    if (report->inputId == inputId) return report;
  }
  return nullptr;
}

bool EncodeSettingsReport(const SettingsReport& layout, const DeviceRecord& record,
                          std::span<std::uint8_t> report) {
  // Both checks come before any write, so a refused report leaves `report` untouched.
  if (layout.outputId == 0 || report.size() < layout.BytesNeeded()) return false;
  // The shift goes into a copy: the caller's record keeps the wake-up time.
  DeviceRecord sent = record;
  // Only a layout flagged for the shift, and only with dawn on, sends the alarm ten minutes early.
  // For example, a wake-up at 7:05 goes out as 6:55.
  if (layout.dawnShift && sent.dawnEnabled != 0) DawnEarlier(sent);
  // Zeroing first means bytes past the table go out as 0.
  std::ranges::fill(report, std::uint8_t{0});
  report[kSettingsReportIdByte] = layout.outputId;
  for (const ReportByte& byte : layout.bytes) {
    report[byte.index] = ToWire(FieldValue(sent, byte.field), byte.conversion);
  }
  return true;
}

bool DecodeSettingsReport(const SettingsReport& layout, std::span<const std::uint8_t> report,
                          DeviceRecord* record) {
  if (report.size() < layout.BytesNeeded()) return false;
  // Decoding into a copy gives every field its new value in one assignment at the end; the 16-bit
  // halves read their other half from this copy.
  DeviceRecord read = *record;
  for (const ReportByte& byte : layout.bytes) {
    SetFieldValue(read, byte.field,
                  FromWire(report[byte.index], byte.conversion, FieldValue(read, byte.field)));
  }
  // Uses the dawn flag just read from the report, and shifts the device's early time back to the
  // wake-up time the encoder started from.
  if (layout.dawnShift && read.dawnEnabled != 0) DawnLater(read);
  *record = read;
  return true;
}

bool EncodeUsageReset(std::span<std::uint8_t> report) {
  // The size check comes first, so a short buffer is left untouched.
  if (report.size() < kUsageResetBytes) return false;
  std::ranges::fill(report, std::uint8_t{0});
  report[kSettingsReportIdByte] = kReportUsageResetOut;
  report[kUsageResetConfirmationByte] = kUsageResetConfirmation;
  return true;
}

}  // namespace ombrel::device
