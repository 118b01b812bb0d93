#include "device/report_operations.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "device/hid_constants.h"

namespace ombrel::device {

namespace {

constexpr std::size_t kReportIdByte = 0;

// Report 0x01 / 0x08.
constexpr std::size_t kClockSecondByte = 1;
constexpr std::size_t kClockMinuteByte = 2;
constexpr std::size_t kClockHourByte = 3;
constexpr std::size_t kClockWeekdayByte = 4;
constexpr std::size_t kClockDayByte = 5;
constexpr std::size_t kClockMonthByte = 6;
constexpr std::size_t kClockYearByte = 7;

// Report 0x02 / 0x09.
constexpr std::size_t kCenturyByte = 1;

// Report 0x03 / 0x0A.
constexpr std::size_t kAlarmByte1 = 1;
constexpr std::size_t kAlarmMinuteByte = 2;
constexpr std::size_t kAlarmHourByte = 3;
constexpr std::size_t kAlarmByte4 = 4;
constexpr std::size_t kAlarmByte5 = 5;
constexpr std::size_t kAlarmFlagsByte = 6;
constexpr std::size_t kDawnEnabledByte = 7;

// Report 0x04 / 0x0B.
constexpr std::size_t kSleepInductionMinutesByte = 1;
constexpr std::size_t kMelodyIndexByte = 2;
constexpr std::size_t kLanguageIndexByte = 3;
constexpr std::size_t kMelodyTestOnByte = 4;
constexpr std::size_t kLightTherapyOnByte = 5;
constexpr std::size_t kIntensityMaxByte = 6;
constexpr std::size_t kIntensityMinByte = 7;

// Report 0x05 / 0x0C.
constexpr std::size_t kBatteryConnectionCountByte = 1;
constexpr std::size_t kBatteryFullChargeCountByte = 2;
constexpr std::size_t kTestStateByte = 3;
constexpr std::size_t kSleepInductionRecordCountByte = 4;
constexpr std::size_t kLightTherapyRecordCountByte = 5;

// Report 0x06 / 0x0D.
constexpr std::size_t kLedDawnModeByte = 1;
constexpr std::size_t kLedRgbModeByte = 2;
constexpr std::size_t kLedRedHighByte = 3;
constexpr std::size_t kLedRedLowByte = 4;
constexpr std::size_t kLedGreenByte = 5;
constexpr std::size_t kLedBlueByte = 6;

// Report 0x07.
constexpr std::size_t kUsageResetConfirmationByte = 1;

// Report 0x0E.
constexpr std::size_t kSleepInductionUsageMinutesByte = 1;
constexpr std::size_t kSleepInductionUsageHoursByte = 2;
constexpr std::size_t kSleepInductionUsageDaysByte = 3;
constexpr std::size_t kLightTherapyUsageMinutesByte = 4;
constexpr std::size_t kLightTherapyUsageHoursByte = 5;
constexpr std::size_t kLightTherapyUsageDaysByte = 6;

// Bytes a report needs: its ID and every payload byte up to its last one.
constexpr std::size_t BytesUpTo(std::size_t lastByte) { return lastByte + 1; }

// While dawn is on the device rings this much before the wake-up time.
constexpr int kDawnLeadMinutes = 10;
constexpr int kMinutesPerHour = 60;
constexpr std::uint8_t kLastHour = 23;

struct AlarmTime {
  std::uint8_t minute;
  std::uint8_t hour;
};

AlarmTime DawnEarlier(AlarmTime wakeUp) {
  if (wakeUp.minute < kDawnLeadMinutes) {
    const auto hour = static_cast<std::uint8_t>(wakeUp.hour == 0 ? kLastHour : wakeUp.hour - 1);
    return {static_cast<std::uint8_t>(wakeUp.minute + kMinutesPerHour - kDawnLeadMinutes), hour};
  }
  return {static_cast<std::uint8_t>(wakeUp.minute - kDawnLeadMinutes), wakeUp.hour};
}

AlarmTime DawnLater(AlarmTime held) {
  const int minute = held.minute + kDawnLeadMinutes;
  if (minute < kMinutesPerHour) return {static_cast<std::uint8_t>(minute), held.hour};
  const auto hour = static_cast<std::uint8_t>(held.hour == kLastHour ? 0 : held.hour + 1);
  return {static_cast<std::uint8_t>(minute - kMinutesPerHour), hour};
}

// The intensity percentages travel one below their value, in 8-bit arithmetic.
std::uint8_t IntensityToWire(std::uint8_t percent) {
  return static_cast<std::uint8_t>(percent - 1);
}
std::uint8_t IntensityFromWire(std::uint8_t byte) { return static_cast<std::uint8_t>(byte + 1); }

std::uint8_t HighByte(std::uint16_t value) { return static_cast<std::uint8_t>(value >> 8); }
std::uint8_t LowByte(std::uint16_t value) { return static_cast<std::uint8_t>(value & 0xFF); }
std::uint16_t BigEndian(std::uint8_t high, std::uint8_t low) {
  return static_cast<std::uint16_t>((high << 8) | low);
}

// A zeroed report buffer of the size the library gives. The clock is read
// 2.5 times a second and the patient dialog reads the counts every 10 ms:
// reports of the usual sizes stay on the stack, only a larger size than
// any HID device here uses takes the heap.
class Report {
 public:
  Report() = default;
  explicit Report(std::size_t size) : size_(size) {
    if (size > inline_.size()) heap_.assign(size, 0);
  }

  bool empty() const { return size_ == 0; }
  std::uint8_t& operator[](std::size_t index) { return data()[index]; }
  std::uint8_t operator[](std::size_t index) const { return data()[index]; }
  std::span<std::uint8_t> bytes() { return {data(), size_}; }
  std::span<const std::uint8_t> bytes() const { return {data(), size_}; }

 private:
  static constexpr std::size_t kInlineBytes = 64;

  std::uint8_t* data() { return heap_.empty() ? inline_.data() : heap_.data(); }
  const std::uint8_t* data() const { return heap_.empty() ? inline_.data() : heap_.data(); }

  std::array<std::uint8_t, kInlineBytes> inline_{};
  std::vector<std::uint8_t> heap_;
  std::size_t size_ = 0;
};

// A buffer of the size the library gives, zeroed, with the ID in byte 0; an
// empty one when that size cannot hold the report's bytes.
Report NewReport(std::uint16_t librarySize, std::uint8_t reportId, std::size_t bytesNeeded) {
  if (librarySize < bytesNeeded) return {};
  Report report(librarySize);
  report[kReportIdByte] = reportId;
  return report;
}

template <typename Fill>
bool SendOutputReport(HidLibrary& library, HidDevice handle, std::uint8_t reportId,
                      std::size_t bytesNeeded, Fill fill) {
  Report report = NewReport(library.GetOutputReportBufferLength(handle), reportId, bytesNeeded);
  if (report.empty()) return false;
  fill(report);
  return library.SetOutputReport_Interrupt(handle, std::as_const(report).bytes()) == kHidSuccess;
}

template <typename Take>
bool ReceiveInputReport(HidLibrary& library, HidDevice handle, std::uint8_t reportId,
                        std::size_t bytesNeeded, Take take) {
  Report report = NewReport(library.GetInputReportBufferLength(handle), reportId, bytesNeeded);
  if (report.empty()) return false;
  if (library.GetInputReport_Control(handle, report.bytes()) != kHidSuccess) return false;
  take(static_cast<const Report&>(report));
  return true;
}

}  // namespace

// ---------------------------------------------------------------- writes

bool ReportOperations::WriteClock() {
  return SendOutputReport(library_, handle_, kReportClockOut, BytesUpTo(kClockYearByte),
                          [this](Report& report) {
                            report[kClockSecondByte] = record_.clockSecond;
                            report[kClockMinuteByte] = record_.clockMinute;
                            report[kClockHourByte] = record_.clockHour;
                            report[kClockWeekdayByte] = record_.clockWeekday;
                            report[kClockDayByte] = record_.clockDay;
                            report[kClockMonthByte] = record_.clockMonth;
                            report[kClockYearByte] = record_.clockYear;
                          });
}

bool ReportOperations::WriteCentury() {
  return SendOutputReport(library_, handle_, kReportCenturyOut, BytesUpTo(kCenturyByte),
                          [this](Report& report) { report[kCenturyByte] = record_.clockCentury; });
}

// The shifted time goes only into the report, so the record keeps the
// wake-up time whatever the library answers.
bool ReportOperations::WriteAlarm() {
  AlarmTime held{record_.alarmMinute, record_.alarmHour};
  if (record_.dawnEnabled != 0) held = DawnEarlier(held);
  return SendOutputReport(library_, handle_, kReportAlarmOut, BytesUpTo(kDawnEnabledByte),
                          [this, held](Report& report) {
                            report[kAlarmByte1] = record_.alarmByte1;
                            report[kAlarmMinuteByte] = held.minute;
                            report[kAlarmHourByte] = held.hour;
                            report[kAlarmByte4] = record_.alarmByte4;
                            report[kAlarmByte5] = record_.alarmByte5;
                            report[kAlarmFlagsByte] = record_.alarmFlags;
                            report[kDawnEnabledByte] = record_.dawnEnabled;
                          });
}

bool ReportOperations::WriteSettings() {
  return SendOutputReport(
      library_, handle_, kReportSettingsOut, BytesUpTo(kIntensityMinByte), [this](Report& report) {
        report[kSleepInductionMinutesByte] = record_.sleepInductionMinutes;
        report[kMelodyIndexByte] = record_.melodyIndex;
        report[kLanguageIndexByte] = record_.languageIndex;
        report[kMelodyTestOnByte] = record_.melodyTestOn;
        report[kLightTherapyOnByte] = record_.lightTherapyOn;
        report[kIntensityMaxByte] = IntensityToWire(record_.intensityMaxPercent);
        report[kIntensityMinByte] = IntensityToWire(record_.intensityMinPercent);
      });
}

bool ReportOperations::WriteStatus() {
  return SendOutputReport(library_, handle_, kReportStatusOut,
                          BytesUpTo(kLightTherapyRecordCountByte), [this](Report& report) {
                            report[kBatteryConnectionCountByte] = record_.batteryConnectionCount;
                            report[kBatteryFullChargeCountByte] = record_.batteryFullChargeCount;
                            report[kTestStateByte] = record_.testState;
                            report[kSleepInductionRecordCountByte] =
                                record_.sleepInductionRecordCount;
                            report[kLightTherapyRecordCountByte] = record_.lightTherapyRecordCount;
                          });
}

bool ReportOperations::WriteLedTest() {
  return SendOutputReport(library_, handle_, kReportLedTestOut, BytesUpTo(kLedBlueByte),
                          [this](Report& report) {
                            report[kLedDawnModeByte] = record_.ledDawnMode;
                            report[kLedRgbModeByte] = record_.ledRgbMode;
                            report[kLedRedHighByte] = HighByte(record_.ledRed);
                            report[kLedRedLowByte] = LowByte(record_.ledRed);
                            report[kLedGreenByte] = record_.ledGreen;
                            report[kLedBlueByte] = record_.ledBlue;
                          });
}

bool ReportOperations::SendUsageReset() {
  return SendOutputReport(
      library_, handle_, kReportUsageResetOut, BytesUpTo(kUsageResetConfirmationByte),
      [](Report& report) { report[kUsageResetConfirmationByte] = kUsageResetConfirmation; });
}

// ----------------------------------------------------------------- reads

bool ReportOperations::ReadClock() {
  return ReceiveInputReport(library_, handle_, kReportClockIn, BytesUpTo(kClockYearByte),
                            [this](const Report& report) {
                              record_.clockSecond = report[kClockSecondByte];
                              record_.clockMinute = report[kClockMinuteByte];
                              record_.clockHour = report[kClockHourByte];
                              record_.clockWeekday = report[kClockWeekdayByte];
                              record_.clockDay = report[kClockDayByte];
                              record_.clockMonth = report[kClockMonthByte];
                              record_.clockYear = report[kClockYearByte];
                            });
}

bool ReportOperations::ReadCentury() {
  return ReceiveInputReport(
      library_, handle_, kReportCenturyIn, BytesUpTo(kCenturyByte),
      [this](const Report& report) { record_.clockCentury = report[kCenturyByte]; });
}

bool ReportOperations::ReadAlarm() {
  return ReceiveInputReport(library_, handle_, kReportAlarmIn, BytesUpTo(kDawnEnabledByte),
                            [this](const Report& report) {
                              AlarmTime wakeUp{report[kAlarmMinuteByte], report[kAlarmHourByte]};
                              if (report[kDawnEnabledByte] != 0) wakeUp = DawnLater(wakeUp);
                              record_.alarmByte1 = report[kAlarmByte1];
                              record_.alarmMinute = wakeUp.minute;
                              record_.alarmHour = wakeUp.hour;
                              record_.alarmByte4 = report[kAlarmByte4];
                              record_.alarmByte5 = report[kAlarmByte5];
                              record_.alarmFlags = report[kAlarmFlagsByte];
                              record_.dawnEnabled = report[kDawnEnabledByte];
                            });
}

bool ReportOperations::ReadSettings() {
  return ReceiveInputReport(
      library_, handle_, kReportSettingsIn, BytesUpTo(kIntensityMinByte),
      [this](const Report& report) {
        record_.sleepInductionMinutes = report[kSleepInductionMinutesByte];
        record_.melodyIndex = report[kMelodyIndexByte];
        record_.languageIndex = report[kLanguageIndexByte];
        record_.melodyTestOn = report[kMelodyTestOnByte];
        record_.lightTherapyOn = report[kLightTherapyOnByte];
        record_.intensityMaxPercent = IntensityFromWire(report[kIntensityMaxByte]);
        record_.intensityMinPercent = IntensityFromWire(report[kIntensityMinByte]);
      });
}

bool ReportOperations::ReadStatus() {
  return ReceiveInputReport(
      library_, handle_, kReportStatusIn, BytesUpTo(kLightTherapyRecordCountByte),
      [this](const Report& report) {
        record_.batteryConnectionCount = report[kBatteryConnectionCountByte];
        record_.batteryFullChargeCount = report[kBatteryFullChargeCountByte];
        record_.testState = report[kTestStateByte];
        record_.sleepInductionRecordCount = report[kSleepInductionRecordCountByte];
        record_.lightTherapyRecordCount = report[kLightTherapyRecordCountByte];
      });
}

bool ReportOperations::ReadLedTest() {
  return ReceiveInputReport(
      library_, handle_, kReportLedTestIn, BytesUpTo(kLedBlueByte), [this](const Report& report) {
        record_.ledDawnMode = report[kLedDawnModeByte];
        record_.ledRgbMode = report[kLedRgbModeByte];
        record_.ledRed = BigEndian(report[kLedRedHighByte], report[kLedRedLowByte]);
        record_.ledGreen = report[kLedGreenByte];
        record_.ledBlue = report[kLedBlueByte];
      });
}

bool ReportOperations::ReadUsage() {
  return ReceiveInputReport(
      library_, handle_, kReportUsageIn, BytesUpTo(kLightTherapyUsageDaysByte),
      [this](const Report& report) {
        record_.sleepInductionUsageMinutes = report[kSleepInductionUsageMinutesByte];
        record_.sleepInductionUsageHours = report[kSleepInductionUsageHoursByte];
        record_.sleepInductionUsageDays = report[kSleepInductionUsageDaysByte];
        record_.lightTherapyUsageMinutes = report[kLightTherapyUsageMinutesByte];
        record_.lightTherapyUsageHours = report[kLightTherapyUsageHoursByte];
        record_.lightTherapyUsageDays = report[kLightTherapyUsageDaysByte];
      });
}

}  // namespace ombrel::device
